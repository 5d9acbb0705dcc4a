// The move into a room starts decoding what the room shows beyond its layouts, its menu, the photo
// screen and its lists' icons among them, so that the room's first frame and the first opening of its
// lists find them decoded.
#include "engine/assets/FileUtils.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"
#include "scenes/RoomTable.h"
#include "tests/engine/EngineTestSupport.h"

#include <algorithm>

using namespace engine;

namespace {

struct Move {
    const char* name;
    int from;
    int to;
    // A few of the pictures the room shows beyond its layouts.
    std::vector<std::string> some;
};

class PicturesAheadTest : public enginetest::EngineTest, public ::testing::WithParamInterface<Move> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    }
    TextureCache& cache() { return director().getTextureCache(); }
    bool ready(const std::string& picture) {
        return cache().getTextureForKey(picture) || cache().isPrefetched(picture);
    }
};

TEST_P(PicturesAheadTest, TheMoveDecodesThemBeforeTheRoomsFirstFrame) {
    const Move& move = GetParam();
    const std::vector<std::string> pictures = roomMorePictures(move.to);
    for (const std::string& picture : move.some)
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end()) << picture;

    runScene(GameScene::createScene(move.from, false));
    steps(1);
    roomRow(move.from).nextStep(GameScene::gameScene, GameScene::gameScene->getMenuLayer());
    EXPECT_EQ(GameScene::_houseIndex, move.from) << "the next room is not built yet";
    for (const std::string& picture : pictures)
        EXPECT_TRUE(ready(picture)) << picture;
}

INSTANTIATE_TEST_SUITE_P(Moves, PicturesAheadTest,
                         ::testing::Values(Move{"SkinCareToMakeup",
                                                HOUSE_MASK,
                                                HOUSE_MAKEUP,
                                                {"anniu2.png", "dotBlue.png", "_hair1.png", "x.png",
                                                 "_earring10.png", "_necklace10_makeup.png",
                                                 "print_close.png"}},
                                           Move{"MakeupToDressUp",
                                                HOUSE_MAKEUP,
                                                HOUSE_DRESSUP,
                                                {"anniu10.png", "2ban_dressup.png", "hair5_dress.png",
                                                 "dress5.png", "_button6_dress.png", "_dress12_dressup.png",
                                                 "mofabang4_dressup.png", "anniu11.png", "yanse4_gongju.png",
                                                 "zuan4_3_gongju.png", "print_bg.png", "print_photos.png"}}),
                         [](const ::testing::TestParamInfo<Move>& info) { return info.param.name; });

// The hair list's icons wait decoded through the room's first frames and are taken over, not decoded
// again, when the comb first opens the list.
TEST_F(PicturesAheadTest, AListOpenedLaterTakesItsIconsOver) {
    runScene(GameScene::createScene(HOUSE_MASK, false));
    steps(1);
    roomRow(HOUSE_MASK).nextStep(GameScene::gameScene, GameScene::gameScene->getMenuLayer());
    for (int frame = 0; frame < 120 && GameScene::_houseIndex != HOUSE_MAKEUP; ++frame)
        steps(1);
    ASSERT_EQ(GameScene::_houseIndex, HOUSE_MAKEUP);
    steps(2);
    const std::vector<std::string> icons = MakeUpMediator::listPictures(MakeupLayout::HAIR_LIST);
    for (const std::string& icon : icons) {
        EXPECT_TRUE(cache().isPrefetched(icon)) << icon;
        EXPECT_EQ(cache().getTextureForKey(icon), nullptr) << icon;
    }

    ASSERT_NE(MakeUpMediator::makeupMediatorInstance, nullptr);
    MakeUpMediator::makeupMediatorInstance->initListContent(MakeupLayout::HAIR_LIST);
    for (const std::string& icon : icons) {
        EXPECT_FALSE(cache().isPrefetched(icon)) << icon;
        EXPECT_NE(cache().getTextureForKey(icon), nullptr) << icon;
    }
}

} // namespace
