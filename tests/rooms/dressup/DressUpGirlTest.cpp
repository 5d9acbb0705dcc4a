// What the girl wears when the room opens: the outfit of the game data, the face captured in the makeup
// room and the wand built in the magic-wand room.
#include "rooms/dressup/DressUpScript.h"

#include "app/GameData.h"
#include "engine/assets/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "support/GameStatics.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace dressup_test;
using namespace engine;
using nlohmann::json;

TEST(DressUpGirl, AFreshStartWearsHairFiveDressFiveWingsTwoAndTheMadeUpFace) {
    velvira_test::ScriptRun r = play(std::string(ENTER_ROOM) + "dump room.json\n");
    ASSERT_EQ(r.dumps.size(), 1u);
    const json& d = r.dumps[0];
    EXPECT_EQ(bodyPart(d, "hair")["picture"], "hair5_dress.png");
    EXPECT_EQ(bodyPart(d, "dress")["picture"], "dress5.png");
    EXPECT_EQ(bodyPart(d, "chibang_zuo")["picture"], "chibang2_dressup.png");
    EXPECT_EQ(bodyPart(d, "chibang_you")["picture"], "chibang2_dressup.png");
    // The rest keep the layout's pictures.
    for (const char* part : {"earring", "necklace", "hat", "guashi"})
        EXPECT_EQ(bodyPart(d, part)["picture"], "touming.png") << part;
    EXPECT_EQ(bodyPart(d, "shose")["picture"], "shose_dressup.png");
    // The face captured on the way out of the makeup room fills its slot exactly; no wand was built.
    const json& slot = bodyPart(d, "girlface_kongbai_dressup");
    ASSERT_EQ(slot["children"].size(), 1u);
    const json& face = slot["children"][0];
    EXPECT_EQ(face["type"], "RenderTexture");
    for (int axis : {0, 1})
        EXPECT_NEAR(face["size"][axis].get<float>() * face["scale"][axis].get<float>(),
                    slot["size"][axis].get<float>(), 0.05); // as far as the dump rounds
    EXPECT_EQ(bodyPart(d, "mofabang_quyu_dressup")["children"].size(), 0u);
    EXPECT_EQ(bodyPart(d, "girl_shou_dressup")["visible"], false);
}

namespace {

struct Captured {
    const char* name;
    bool face;
    bool wand;
    int pendant;
};

// The room opened straight from its scene, with the captured pictures placed in the game data as the
// makeup and magic-wand rooms leave them.
class DressUpCaptured : public enginetest::EngineTest, public ::testing::WithParamInterface<Captured> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        velvira_test::resetGameStatics();
        FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        _face = RenderTexture::create(300, 340);
        _face->retain();
        _wand = RenderTexture::create(100, 300);
        _wand->retain();
        GameData* data = GameData::getInstance();
        data->setMakeUpRender(GetParam().face ? _face : nullptr);
        data->setStickRender(GetParam().wand ? _wand : nullptr);
        data->setGuashiIndex(GetParam().pendant);
        runScene(GameScene::createScene(HOUSE_DRESSUP, false));
    }
    void TearDown() override {
        GameData::getInstance()->setMakeUpRender(nullptr);
        GameData::getInstance()->setStickRender(nullptr);
        EngineTest::TearDown();
        _face->release();
        _wand->release();
        velvira_test::resetGameStatics();
    }
    Node* part(const char* name) {
        return GameMain::gameMainInstance->_girlNode->getChildByName("girl_kb_dressup")->getChildByName(name);
    }

    RenderTexture* _face = nullptr;
    RenderTexture* _wand = nullptr;
};

} // namespace

TEST_P(DressUpCaptured, FaceAndWandShowOnlyAfterTheMakeupRoomWasLeft) {
    const Captured& c = GetParam();
    Node* faceSlot = part("girlface_kongbai_dressup");
    Node* wandSlot = part("mofabang_quyu_dressup");
    ASSERT_TRUE(faceSlot && wandSlot);
    ASSERT_EQ(faceSlot->getChildrenCount(), c.face ? 1u : 0u);
    if (c.face) {
        ASSERT_EQ(faceSlot->getChildren()[0], _face);
        // The 300 x 340 capture fills the 150 x 170 slot exactly, centred in it.
        EXPECT_FLOAT_EQ(_face->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(_face->getScaleY(), 0.5f);
        EXPECT_EQ(_face->getPosition(), Vec2(75, 85));
    }
    bool wandShown = c.face && c.wand;
    ASSERT_EQ(wandSlot->getChildrenCount(), wandShown ? 1u : 0u);
    EXPECT_EQ(part("girl_shou_dressup")->isVisible(), wandShown);
    if (wandShown) {
        ASSERT_EQ(wandSlot->getChildren()[0], _wand);
        EXPECT_FLOAT_EQ(_wand->getScaleX(), wandSlot->getContentSize().width / 100.0f);
        EXPECT_FLOAT_EQ(_wand->getScaleY(), wandSlot->getContentSize().height / 300.0f);
        EXPECT_FLOAT_EQ(_wand->getRotation(), -30.0f);
    }
    std::string pendant = wandShown && c.pendant ? "guashi3_mofabang_dressup.png" : "touming.png";
    EXPECT_EQ(nodeCast<Sprite>(part("guashi"))->getPictureName(), pendant);
}

INSTANTIATE_TEST_SUITE_P(
    Captures, DressUpCaptured,
    ::testing::Values(Captured{"nothing", false, false, 0}, Captured{"wand_without_face", false, true, 3},
                      Captured{"face_only", true, false, 3}, Captured{"face_and_wand", true, true, 0},
                      Captured{"face_wand_and_pendant", true, true, 3}),
    [](const ::testing::TestParamInfo<Captured>& info) { return std::string(info.param.name); });

namespace {
std::size_t nodesUnder(const json& node) {
    std::size_t count = 1;
    for (const json& child : node["children"])
        count += nodesUnder(child);
    return count;
}
} // namespace

// The stars each item puts on are gone once they have burnt out: dressing many times leaves the room as
// dressing once did.
TEST(DressUpGirl, TheStarsOfEachItemAreRemovedOnceBurntOut) {
    std::string script = std::string(ENTER_ROOM) + "tap @button3_dress\nwait 0.6\n";
    script += "tap @pic:_dress4_dressup.png\nwait 3\ndump once.json\n";
    for (int i = 0; i < 30; ++i)
        script += "tap @pic:_dress4_dressup.png\nwait 0.1\n";
    script += "wait 3\ndump many.json\n";
    velvira_test::ScriptRun r = play(script);
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(nodesUnder(r.dumps[1]["scene"]), nodesUnder(r.dumps[0]["scene"]));
    EXPECT_EQ(playCount(r, "buttonclothes.mp3"), 31) << "each tap put the dress on again, with its stars";
}
