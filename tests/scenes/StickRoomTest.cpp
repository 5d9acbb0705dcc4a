// The magic-wand room is entered from the dress-up room by a slide from the right and left by a slide
// back from the left.
#include "engine/assets/FileUtils.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"
#include "tests/engine/EngineTestSupport.h"

using namespace engine;

namespace {

class StickRoomTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        runScene(GameScene::createScene(HOUSE_DRESSUP, false));
    }
};

} // namespace

TEST_F(StickRoomTest, SlidesInAndBackOut) {
    GameScene::gameScene->enterStickRoom(2);
    steps(1);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_MOFABANG);
    EXPECT_EQ(GameMain::gameMainInstance->_girlNode, nullptr);
    steps(57);
    EXPECT_TRUE(director().isInTransition());
    steps(3);
    ASSERT_FALSE(director().isInTransition());
    // Only the previous-room button, in the next-room button's place, with the wand room's picture.
    EXPECT_EQ(MenuLayer::backMenuSprite, nullptr);
    ASSERT_NE(MenuLayer::_backMenuSprite, nullptr);
    EXPECT_EQ(MenuLayer::_backMenuSprite->getPictureName(), "anniu11.png");
    float w = MenuLayer::_backMenuSprite->getContentSize().width;
    EXPECT_FLOAT_EQ(MenuLayer::_backMenuSprite->getPositionX(), 768 - w / 2 - 10);

    GameScene::gameScene->leaveStickRoom();
    steps(63);
    ASSERT_FALSE(director().isInTransition());
    EXPECT_EQ(GameScene::_houseIndex, HOUSE_DRESSUP);
    EXPECT_NE(GameMain::gameMainInstance->_girlNode, nullptr);
}
