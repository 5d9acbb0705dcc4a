// The room's reset, in-process: it wipes the paint of the blush, eye-shadow, eyelash and lip layers
// and leaves the eyeliner and eyebrow layers as they are.
#include "engine/assets/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameReaderManager.h"
#include "scenes/GameScene.h"
#include "support/GameStatics.h"
#include "tests/engine/EngineTestSupport.h"

using namespace engine;

namespace {

struct Layer {
    // Node name under the face, looked up afresh before and after the reset.
    const char* sprite;
    // Picture name that doubles as the key for fetching the layer's painted image back from the
    // painter.
    const char* blank;
    const char* colours;
    Vec2 point; // on the layer's colour, in the layer's space
    bool kept;
};

class MakeupRefreshTest : public enginetest::EngineTest {
  protected:
    // The engine comes up first, and the asset root is set before the scene that builds the room
    // is created. The statics are reset at both ends because the room and the painter are reached
    // through static instances, which would otherwise carry over between tests.
    void SetUp() override {
        EngineTest::SetUp();
        velvira_test::resetGameStatics();
        FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        runScene(GameScene::createScene(HOUSE_MAKEUP, false));
    }
    void TearDown() override {
        velvira_test::resetGameStatics();
        EngineTest::TearDown();
    }

    // Alpha byte of one pixel. Points count up from the bottom while rows are stored from the top,
    // so y is flipped: in a 300 x 340 image, (100, 204) is row 135 and byte (135 * 300 + 100) * 4
    // + 3 = 162403. The point must lie inside the image.
    static std::uint8_t alphaAt(const Image& image, const Vec2& point) {
        int x = static_cast<int>(point.x), y = image.getHeight() - 1 - static_cast<int>(point.y);
        return image.getData()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.getWidth()) +
                                static_cast<std::size_t>(x)) *
                                   4 +
                               3];
    }
};

TEST_F(MakeupRefreshTest, WipesBlushShadowLashesAndLipsOnly) {
    const Layer layers[] = {
        {"eyeliner_kongbai", "eyeliner_kongbai.png", "eyeliner1.png", {100, 204}, true},
        {"brow_makeup", "brow_makeup.png", "eyebrows1.png", {104, 231}, true},
        {"brow_kongbai", "brow_kongbai.png", "brow1.png", {100, 207}, false},
        {"eye_shadow_kongbai", "eye_shadow_kongbai.png", "eye_shadow1.png", {100, 200}, false},
        {"blush_kongbai", "blush_kongbai.png", "blush1.png", {70, 114}, false},
        {"mouth_makeup", "mouth_makeup.png", "mouth1.png", {150, 73}, false},
    };
    MakeUpMediator* room = MakeUpMediator::makeupMediatorInstance;
    ASSERT_NE(room, nullptr);
    Node* face = GameReaderManager::getNodeFromParent(room->getReaderUINode(), "face_kongbai_makeup");
    DrawImageManager* painter = DrawImageManager::getInstance();
    for (const Layer& layer : layers) {
        Sprite* sprite = GameReaderManager::getSpriteFromParent(face, layer.sprite);
        ASSERT_NE(sprite, nullptr) << layer.sprite;
        painter->addDrawImage(sprite, layer.blank, layer.colours, "", DRAW_COPY, 20, true);
        painter->onBeganTouch(layer.point);
        steps(6);
        painter->onEndTouch();
        // Proves that paint arrived; without it, a layer that never took colour would pass as
        // wiped below.
        EXPECT_GT(alphaAt(*painter->getInitImageIcon(layer.blank), layer.point), 0) << layer.sprite;
    }

    room->refresh();
    for (const Layer& layer : layers) {
        Sprite* sprite = GameReaderManager::getSpriteFromParent(face, layer.sprite);
        // Both sides are booleans, so one check covers kept and wiped layers alike.
        EXPECT_EQ(alphaAt(*painter->getInitImageIcon(layer.blank), layer.point) > 0, layer.kept)
            << layer.sprite;
        if (!layer.kept) {
            EXPECT_EQ(sprite->getPictureName(), layer.blank);
        }
    }
}

} // namespace
