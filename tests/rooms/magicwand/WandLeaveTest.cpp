// The finished wand leaves the room in the game data, and the photo taken in the room shows it.
#include "rooms/magicwand/WandRoomRun.h"

#include "app/GameData.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameScene.h"
#include "support/ScriptRun.h"

#include <gtest/gtest.h>

using namespace wand_test;
using engine::Color4B;
using engine::RenderTexture;
using engine::Vec2;

namespace {

// The pixel at (x, y) of a picture, y up from its lower-left corner.
Color4B pixelAt(const engine::Image& picture, int x, int y) {
    return velvira_test::worldPixel(picture, x, y);
}

// The middle of the ruby round stone as the pack draws it for slot 0 of wand 2.
Color4B rubyMiddle() {
    engine::Image stone;
    velvira_test::readPicture(std::string(VELVIRA_ASSET_PACK_DIR) + "/zuan2_1_1_1_mofabang.png", stone);
    return pixelAt(stone, stone.getWidth() / 2, stone.getHeight() / 2);
}

RenderTexture* findRenderTexture(engine::Node* node) {
    if (auto* texture = dynamic_cast<RenderTexture*>(node))
        return texture;
    for (engine::Node* child : node->getChildren())
        if (RenderTexture* found = findRenderTexture(child))
            return found;
    return nullptr;
}

// A ruby on slot 0 of wand 2, stick 4 and pendant 2.
WandRoomRun& buildWand(WandRoomRun& run) {
    EXPECT_TRUE(run.play(openCategory(kStones))) << run.error();
    EXPECT_TRUE(run.play(run.dragStone(0, run.slotCentre(0)) + openCategory(1) +
                         "tap @pic:gan4_gongju.png\n" + openCategory(2) +
                         "tap @pic:guashi2_gongju.png\nwait 0.6\ntap 384 600\nwait 0.3\n"))
        << run.error();
    return run;
}

// Leaving through the previous-room button renders the wand body, without its pendant, into a new stick
// texture in the game data, releases the one kept before, and slides back to the dress-up room.
TEST(WandLeave, ReplacesTheStickTextureInTheGameData) {
    WandRoomRun run(2);
    RenderTexture* earlier = RenderTexture::create(4, 4);
    earlier->retain(); // the game data's
    earlier->retain(); // ours, to see it let go
    GameData::getInstance()->setStickRender(earlier);
    buildWand(run);
    ASSERT_TRUE(run.play("tap @pic:anniu11.png\nwait 1.2\ndump dressup.json\n")) << run.error();

    EXPECT_EQ(run.dumps()[0]["state"]["houseIndex"], 2);
    EXPECT_EQ(earlier->getReferenceCount(), 1u);
    earlier->release();
    RenderTexture* wand = GameData::getInstance()->getStickRender();
    ASSERT_NE(wand, nullptr);
    ASSERT_NE(wand, earlier);
    EXPECT_EQ(wand->getPixelsWide(), 300);
    EXPECT_EQ(wand->getPixelsHigh(), 700);
    const engine::Image& picture = wand->getImage();
    EXPECT_TRUE(velvira_test::closeTo(pixelAt(picture, 150, 540), rubyMiddle(), 8)); // the stone on the head
    EXPECT_EQ(pixelAt(picture, 150, 200).a, 255);                                    // the stick
    EXPECT_EQ(pixelAt(picture, 4, 4).a, 0);                                          // around the wand
    EXPECT_EQ(pixelAt(picture, 252, 400).a, 0); // where the pendant hangs: not captured
}

// Back in the dress-up room the girl holds the captured wand, turned, in her hand, with the pendant
// chosen in the magic-wand room. (She is dressed from the game data only once the makeup room has been
// left with a face, so the run starts with one.)
TEST(WandLeave, TheDressUpGirlHoldsTheWand) {
    WandRoomRun run(2);
    RenderTexture* face = RenderTexture::create(150, 170);
    face->retain();
    GameData::getInstance()->setMakeUpRender(face);
    buildWand(run);
    ASSERT_TRUE(run.play("tap @pic:anniu11.png\nwait 1.2\ndump dressup.json\n")) << run.error();
    const nlohmann::json& dump = run.dumps()[0];
    const nlohmann::json* slot = named(dump, "mofabang_quyu_dressup");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ((*slot)["children"].size(), 1u);
    const nlohmann::json& wand = (*slot)["children"][0];
    EXPECT_EQ(wand["type"], "RenderTexture");
    EXPECT_EQ(wand["size"], nlohmann::json::array({300.0, 700.0}));
    EXPECT_EQ(wand["rotation"], -30.0);
    EXPECT_EQ((*named(dump, "girl_shou_dressup"))["visible"], true);
    EXPECT_EQ((*named(dump, "guashi"))["picture"], "guashi2_mofabang_dressup.png");
}

// The photo taken in the room shows the wand over the background.
TEST(WandLeave, ThePhotoShowsTheWand) {
    WandRoomRun run(2);
    buildWand(run);
    ASSERT_TRUE(run.play("tap @pic:anniu3.png\nwait 1.1\n")) << run.error();
    Vec2 stone = run.slotCentre(0);
    ASSERT_TRUE(run.play("tap @pic:anniu8.png\nwait 1 frames\n")) << run.error();
    RenderTexture* photo = findRenderTexture(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(photo, nullptr);
    Color4B seen = pixelAt(photo->getImage(), static_cast<int>(stone.x), static_cast<int>(stone.y));
    EXPECT_TRUE(velvira_test::closeTo(seen, rubyMiddle(), 8)) << testing::PrintToString(seen);
}

} // namespace
