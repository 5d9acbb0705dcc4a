// The application object, its hooks, surface attributes and the native start hook.
#include "tests/app/AppTestSupport.h"

#include "app/GameApplication.h"
#include "app/LogoMediator.h"

using namespace engine;

namespace {
class GameApplicationTest : public apptest::AppTest {};
} // namespace

TEST_F(GameApplicationTest, TheSurfaceIs8BitRgbaWith24BitDepthAnd8BitStencil) {
    // Starts from values that all differ from the expected ones, so the test passes only if
    // initGLContextAttrs() writes all six.
    Application::setGLContextAttrs({5, 6, 5, 0, 16, 0});
    GameApplication app;
    app.initGLContextAttrs();
    GLContextAttrs attrs = Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(GameApplicationTest, ItRegistersItselfAsTheSharedApplication) {
    {
        // The inner scope ends the application's life before the last check: the constructor
        // registers the object and its destruction clears the shared pointer, so getInstance()
        // does not go on naming a dead object.
        GameApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(GameApplicationTest, LaunchingMakesAViewSetsSixtyFramesAndRunsTheLogo) {
    GameApplication app;
    // An interval far from 1/60 and no view beforehand, so both results below must come from the
    // launch itself.
    director().setAnimationInterval(0.5);
    ASSERT_EQ(director().getOpenGLView(), nullptr);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(director().getOpenGLView(), nullptr);
    EXPECT_EQ(director().getOpenGLView()->getViewName(), "My Game");
    // Compared exactly because the arithmetic has to be done in double: 1.0f / 60 widened to
    // double is about 0.0166666675 and would fail here, though a float comparison would accept it.
    EXPECT_EQ(director().getAnimationInterval(), 1.0 / 60); // exactly, as a double
    EXPECT_EQ(director().getAnimationInterval(), 0.016666666666666666);
    // Run, not replace: the logo scene becomes the running scene on the first frame.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    // One frame lets the director take up the scene it was given.
    steps(1);
    EXPECT_STREQ(apptest::classOfFirstChild(director().getRunningScene()), "LogoMediator");
}

TEST_F(GameApplicationTest, ALaunchOnADirectorThatHasAViewKeepsIt) {
    auto* view = enginetest::RecordingView::create({1080, 1920});
    director().setOpenGLView(view);
    int made = 0;
    // Counts its calls and would make a 1 x 1 view, so a launch that ignored the present view
    // would show up in the pointer, the count and the window size.
    GLView::setFactory([&](const std::string& name) -> GLView* {
        ++made;
        return NullGLView::create(name, {1, 1});
    });
    GameApplication app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director().getOpenGLView(), view);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(director().getWinSize(), Size(1080, 1920));
}

TEST_F(GameApplicationTest, TheViewComesFromTheBackendsFactory) {
    std::string asked;
    GLView::setFactory([&](const std::string& name) -> GLView* {
        asked = name;
        // A size unlike the others in these tests, so the window size checked below can be traced
        // to this view.
        return enginetest::RecordingView::create({640, 480});
    });
    GameApplication app;
    app.applicationDidFinishLaunching();
    EXPECT_EQ(asked, "My Game");
    EXPECT_EQ(director().getWinSize(), Size(640, 480));
}

TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
    GameApplication app;
    app.applicationDidFinishLaunching();
    // The first frame brings the logo scene on, so the count read next is a baseline taken with
    // the game already running.
    steps(1);
    std::uint64_t frames = director().getFrameCount();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    // Ten steps are asked for while the loop is stopped; the unchanged count shows that none of
    // them became a frame.
    steps(10);
    EXPECT_EQ(director().getFrameCount(), frames);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    steps(2);
    // Counting goes on from the old value: the ten steps made in the background are not caught up
    // afterwards.
    EXPECT_EQ(director().getFrameCount(), frames + 2);
    // The scene and its actions stay as they were.
    EXPECT_STREQ(apptest::classOfFirstChild(director().getRunningScene()), "LogoMediator");
}

TEST_F(GameApplicationTest, TheInheritedSetAnimationIntervalSetsTheDirectors) {
    GameApplication app;
    Application& base = app;
    // Called through the base type, as code that knows only Application would. The value starts as
    // a float, so it is narrowed back to float for the comparison instead of being held against
    // the double 1.0 / 30.
    base.setAnimationInterval(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(director().getAnimationInterval()), 1.0f / 30.0f);
}

TEST_F(GameApplicationTest, TheNativeStartHookLogsUnderMainAndMakesTheApplication) {
    engine::engine_app_init();
    ASSERT_FALSE(Log::lines().empty());
    // The front line, not the last: the hook's own message must come before anything else that is
    // logged while the application is made.
    const LogLine& line = Log::lines().front();
    EXPECT_EQ(line.level, LogLevel::Debug);
    EXPECT_EQ(line.tag, "main");
    EXPECT_EQ(line.text, "engine_app_init");
    Application* app = Application::getInstance();
    ASSERT_NE(app, nullptr);
    // getInstance() returns the base type, so the cast is what proves that the game's own class
    // was made.
    EXPECT_NE(dynamic_cast<GameApplication*>(app), nullptr);
    delete app; // the game never deletes it; the test does, for the leak checker
    EXPECT_EQ(Application::getInstance(), nullptr);
}
