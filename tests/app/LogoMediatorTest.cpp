// The logo splash. One full-screen picture scaled for a 640 x 960 design, the banner
// hidden, no listeners, and after 1.5 s the title screen.
#include "support/TempFolder.h"
#include "tests/app/AppTestSupport.h"

#include "app/LogoMediator.h"
#include "engine/assets/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
// The two helpers walk down first children, from scene to logo and from logo to sprite. Each gives
// back null when its input is null or has no children, so a test can chain spriteOf(logoOf(scene))
// and check one pointer.
class LogoMediatorTest : public apptest::AppTest {
  protected:
    // The logo layer of a running logo scene.
    LogoMediator* logoOf(Scene* scene) {
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return nodeCast<LogoMediator>(scene->getChildren()[0]);
    }
    Sprite* spriteOf(LogoMediator* logo) {
        if (!logo || logo->getChildren().empty())
            return nullptr;
        return nodeCast<Sprite>(logo->getChildren()[0]);
    }
};
} // namespace

TEST_F(LogoMediatorTest, CreateClearsTheNodeSlotsAndIsAPlainLayer) {
    LogoMediator* logo = LogoMediator::create();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getReaderNode(), nullptr);
    EXPECT_EQ(logo->getCallBackNode(), nullptr);
    EXPECT_EQ(logo->getClickNode(), nullptr);
    EXPECT_EQ(logo->getContentSize(), Size(768, 1024));
    EXPECT_STREQ(logo->getClassName(), "LogoMediator");
    // The picture is added only on entering, so the tests that look for the sprite go through
    // runScene first.
    EXPECT_TRUE(logo->getChildren().empty()); // nothing is built before it enters
}

TEST_F(LogoMediatorTest, CreateSceneHoldsTheLogoAsItsChild) {
    Scene* scene = LogoMediator::createScene();
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(logoOf(scene), nullptr);
}

// The larger of the two ratios wins, so the picture fills the window and spills over on one axis.
// At scale 2 the 640 x 960 design becomes 1280 x 1920, which is 100 px too wide on each side of a
// 1080 px window.
TEST_F(LogoMediatorTest, OnATallPhoneTheLogoIsScaledByHeight) {
    window(1080, 1920);
    Scene* scene = runScene(LogoMediator::createScene());
    Sprite* sprite = spriteOf(logoOf(scene));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPictureName(), "Default.png");
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f); // 1920 / 960 beats 1080 / 640 = 1.6875
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.0f);
    EXPECT_EQ(sprite->getPosition(), Vec2(540, 960));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LogoMediatorTest, OnTheDesignWindowTheLogoIsScaledByWidth) {
    window(768, 1024);
    Scene* scene = runScene(LogoMediator::createScene());
    Sprite* sprite = spriteOf(logoOf(scene));
    ASSERT_NE(sprite, nullptr);
    // The height ratio is only 1024 / 960 = 1.067, which would make the picture 683 px wide and
    // leave bars at the sides.
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.2f); // 768 / 640 beats 1024 / 960
    EXPECT_EQ(sprite->getPosition(), Vec2(384, 512));
}

// A real 640 x 960 picture is written here, because the bounding box needs a true content size.
TEST_F(LogoMediatorTest, TheScaledPictureCoversTheWindowAndOverflowsTopAndBottom) {
    velvira_test::TempFolder folder("logo");
    Image picture;
    ASSERT_TRUE(picture.initWithSize(640, 960));
    ASSERT_TRUE(picture.saveToFile(folder.file("Default.png")));
    // The root has to point at the folder before the scene runs, since the sprite is built as the
    // logo enters.
    FileUtils::getInstance().setAssetRoot(folder.path().string());
    window(768, 1024);
    Scene* scene = runScene(LogoMediator::createScene());
    Sprite* sprite = spriteOf(logoOf(scene));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(640, 960));
    Rect box = sprite->getBoundingBox();
    // Scaled by 1.2 the picture is 768 x 1152. Centred on y = 512 it reaches 576 each way, from
    // -64 to 1088. The tolerance is there because 1.2 has no exact float.
    EXPECT_NEAR(box.getMinX(), 0, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 768, 1e-3);
    EXPECT_NEAR(box.getMinY(), -64, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 1088, 1e-3);
}

TEST_F(LogoMediatorTest, AMissingLogoPictureIsAWarningNotACrash) {
    Scene* scene = runScene(LogoMediator::createScene());
    // The sprite must exist even without its picture; only the log tells the difference.
    ASSERT_NE(spriteOf(logoOf(scene)), nullptr);
    bool warned = false;
    for (const LogLine& line : Log::lines())
        warned =
            warned || (line.level == LogLevel::Warning && line.text.find("Default.png") != std::string::npos);
    EXPECT_TRUE(warned);
}

TEST_F(LogoMediatorTest, TheBannerIsHiddenOnce) {
    runScene(LogoMediator::createScene());
    EXPECT_EQ(host->countCalls("hideAdmobJNI"), 1u);
    // One call in total, and one of that name, means the logo asks the host for nothing else. It
    // must be an ASSERT because the next line reads the first entry.
    ASSERT_EQ(host->calls().size(), 1u);
    EXPECT_EQ(host->calls()[0].className, "HostHelper");
}

TEST_F(LogoMediatorTest, TheLogoRegistersNoListeners) {
    Scene* scene = runScene(LogoMediator::createScene());
    LogoMediator* logo = logoOf(scene);
    // Checked first, so that the zero counts below can't come from a logo that was not running.
    EXPECT_TRUE(logo->isRunning());
    EXPECT_EQ(director().getEventDispatcher().listenerCountFor(logo), 0u);
    EXPECT_EQ(director().getEventDispatcher().listenerCountFor(scene), 0u);
}

TEST_F(LogoMediatorTest, TheTitleScreenReplacesTheLogoAfterOneAndAHalfSecondsNotBefore) {
    Scene* logoScene = runScene(LogoMediator::createScene()); // frame 1: the logo enters and its clock starts
    // The test's own reference keeps the pointer valid after the director has dropped the scene,
    // so it can still be compared and questioned below.
    logoScene->retain();
    steps(88); // 89 frames = 1.483 s
    EXPECT_EQ(director().getRunningScene(), logoScene);
    EXPECT_EQ(director().getNextScene(), nullptr);
    steps(1); // 90 frames = 1.5 s: the replacement is asked for ...
    EXPECT_EQ(director().getRunningScene(), logoScene);
    ASSERT_NE(director().getNextScene(), nullptr);
    EXPECT_STREQ(apptest::classOfFirstChild(director().getNextScene()), "StartScene");
    // The old scene stays running while the new one is only pending.
    EXPECT_TRUE(logoScene->isRunning());
    steps(1); // ... and takes effect at the start of the next frame, with no transition.
    Scene* running = director().getRunningScene();
    ASSERT_NE(running, logoScene);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_STREQ(apptest::classOfFirstChild(running), "StartScene");
    EXPECT_FALSE(logoScene->isRunning());
    EXPECT_EQ(logoScene->getReferenceCount(), 1u); // only the test holds the old scene now
    // Balances the retain above and gives up the last reference.
    logoScene->release();
}
