// In-process checks of the room: its reset wipes the paint of the blush, eye-shadow, eyelash and lip
// layers and leaves the eyeliner and eyebrow layers as they are; the captured face is the whole face
// on any window.
#include "app/GameData.h"
#include "engine/assets/FileUtils.h"
#include "engine/gles/EglGLView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlGLView.h"
#include "paint/DrawImageManager.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameReaderManager.h"
#include "scenes/GameScene.h"
#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"
#include "tests/engine/EngineTestSupport.h"

using namespace engine;

namespace {

struct Layer {
    const char* sprite;
    const char* blank;
    const char* colours;
    Vec2 point; // on the layer's colour, in the layer's space
    bool kept;
};

class MakeupRoomTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        velvira_test::resetGameStatics();
        FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    }
    // With `drawn`, on a real off-screen view of that size, so that render textures get pixels.
    void enter(const Size& window = Size(768, 1024), bool drawn = false) {
        if (drawn) {
            velvira_test::keepGraphicsDriversLoaded();
            SdlGLView* view = SdlGLView::create(
                "test", {static_cast<int>(window.width), static_cast<int>(window.height), true});
            ASSERT_NE(view, nullptr);
            director().setOpenGLView(view);
        }
        director().setWinSize(window);
        runScene(GameScene::createScene(HOUSE_MAKEUP, false));
    }
    void TearDown() override {
        velvira_test::resetGameStatics();
        EngineTest::TearDown();
    }

    static std::uint8_t alphaAt(const Image& image, const Vec2& point) {
        auto x = static_cast<std::size_t>(point.x);
        auto y = static_cast<std::size_t>(image.getHeight() - 1 - static_cast<int>(point.y));
        return image.getData()[(y * static_cast<std::size_t>(image.getWidth()) + x) * 4 + 3];
    }
};

class MakeupCapture : public MakeupRoomTest, public ::testing::WithParamInterface<Size> {};

// The face picture is an oval filling its 300 x 340 box: its centre and the middle of each edge are
// opaque, the corners clear, whatever the window makes of the girl's scale and place.
TEST_P(MakeupCapture, HoldsTheWholeFaceAtItsOwnSize) {
    enter(GetParam(), true);
    ASSERT_NE(MakeUpMediator::makeupMediatorInstance, nullptr);
    MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
    RenderTexture* face = GameData::getInstance()->getMakeUpRender();
    ASSERT_NE(face, nullptr);
    const Image& image = face->getImage();
    ASSERT_EQ(image.getWidth(), 300);
    ASSERT_EQ(image.getHeight(), 340);
    for (Vec2 inside : {Vec2(150, 170), Vec2(8, 170), Vec2(292, 170), Vec2(150, 8), Vec2(150, 332)})
        EXPECT_GT(alphaAt(image, inside), 200) << inside.x << ", " << inside.y;
    for (Vec2 corner : {Vec2(2, 2), Vec2(297, 2), Vec2(2, 337), Vec2(297, 337)})
        EXPECT_EQ(alphaAt(image, corner), 0) << corner.x << ", " << corner.y;
}

INSTANTIATE_TEST_SUITE_P(Windows, MakeupCapture,
                         ::testing::Values(Size(768, 1024), Size(1024, 768), Size(1536, 2048),
                                           Size(480, 800)),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// Drawn by the GLES renderer, the face captured first thing, GL cold, and again after frames have drawn
// the room (its pictures uploaded and placed in the atlas in the frames' order) is the same to the bit:
// what the frames did before never shows in the dress-up room's face.
TEST_F(MakeupRoomTest, TheCapturedFaceDoesNotDependOnTheFramesBefore) {
    velvira_test::keepGraphicsDriversLoaded();
    EglGLView* view = EglGLView::create("test", 1080, 1920);
    if (!view)
        GTEST_SKIP() << "no EGL off-screen surface";
    director().setOpenGLView(view);
    runScene(GameScene::createScene(HOUSE_MAKEUP, false));
    ASSERT_NE(MakeUpMediator::makeupMediatorInstance, nullptr);
    MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
    const Image& first = GameData::getInstance()->getMakeUpRender()->getImage();
    const std::vector<std::uint8_t> cold(first.getData(), first.getData() + first.getDataLen());
    for (int frame = 0; frame < 3; ++frame) {
        steps(1);
        director().drawScene();
    }
    MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
    const Image& warm = GameData::getInstance()->getMakeUpRender()->getImage();
    ASSERT_EQ(warm.getDataLen(), cold.size());
    EXPECT_TRUE(std::equal(cold.begin(), cold.end(), warm.getData()));
    std::size_t opaque = 0;
    for (std::size_t i = 3; i < cold.size(); i += 4)
        opaque += cold[i] == 255;
    EXPECT_GT(opaque, cold.size() / 4 / 2) << "the face itself, not an empty picture";
}

TEST_F(MakeupRoomTest, RefreshWipesBlushShadowLashesAndLipsOnly) {
    const Layer layers[] = {
        {"eyeliner_kongbai", "eyeliner_kongbai.png", "eyeliner1.png", {100, 204}, true},
        {"brow_makeup", "brow_makeup.png", "eyebrows1.png", {104, 231}, true},
        {"brow_kongbai", "brow_kongbai.png", "brow1.png", {100, 207}, false},
        {"eye_shadow_kongbai", "eye_shadow_kongbai.png", "eye_shadow1.png", {100, 200}, false},
        {"blush_kongbai", "blush_kongbai.png", "blush1.png", {70, 114}, false},
        {"mouth_makeup", "mouth_makeup.png", "mouth1.png", {150, 73}, false},
    };
    enter();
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
        EXPECT_GT(alphaAt(*painter->getInitImageIcon(layer.blank), layer.point), 0) << layer.sprite;
    }

    room->refresh();
    for (const Layer& layer : layers) {
        Sprite* sprite = GameReaderManager::getSpriteFromParent(face, layer.sprite);
        EXPECT_EQ(alphaAt(*painter->getInitImageIcon(layer.blank), layer.point) > 0, layer.kept)
            << layer.sprite;
        if (!layer.kept) {
            EXPECT_EQ(sprite->getPictureName(), layer.blank);
        }
    }
}

} // namespace
