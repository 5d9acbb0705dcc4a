// The game's life as the phone's host drives it, in-process: a new surface tells the renderer its
// context is gone, a size change makes a view of the new size, the shutdown frees what the game held
// and a later start plays as the first.
#include "tests/engine/EngineTestSupport.h"

#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "phone/PhoneGame.h"

#include <optional>
#include <string>

using namespace engine;

namespace {
// 1,000,000,000 / 60 is cut to 16,666,666 by the integer division; the 1 added makes each step
// slightly longer than a sixtieth of a second instead of slightly shorter.
constexpr std::int64_t kStep = 1'000'000'000 / 60 + 1;

class CountingRenderer : public NullRenderer {
  public:
    void contextLost() override { ++lost; }
    int lost = 0;
};

// A view of the window's size when it was made, whose renderer counts the lost contexts.
class CountingView : public GLView {
  public:
    static inline int made = 0;
    // Does not own the view; it is null once the latest view has been destroyed.
    static inline CountingView* latest = nullptr;
    explicit CountingView(const Size& size) : _size(size) {
        ++made;
        latest = this;
    }
    // A replacement may be constructed before the old view is destroyed. The old one must then
    // leave the pointer alone, as it already names the new view.
    ~CountingView() override {
        if (latest == this)
            latest = nullptr;
    }
    Size getFrameSize() const override { return _size; }
    Renderer& getRenderer() override { return renderer; }
    CountingRenderer renderer;

  private:
    Size _size;
};

class PhoneGameTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CountingView::made = 0;
        // Takes the window's size at the moment the engine asks for a view, so that size must be
        // set by then. The autorelease gives up the reference from new; whoever keeps the view has
        // to retain it.
        GLView::setFactory([](const std::string&) {
            auto* view = new CountingView(Director::getInstance().getWinSize());
            view->autorelease();
            return view;
        });
    }
    void TearDown() override {
        // The game is shut down before the base fixture tears the engine down, as it still holds
        // nodes and a view.
        game().shutdown();
        EngineTest::TearDown();
    }
    PhoneGame& game() { return PhoneGame::instance(); }
    void start(int width = 768, int height = 1024) {
        game().start(VELVIRA_ASSET_PACK_DIR, std::nullopt, width, height);
    }
    // The clock runs on across calls and restarts, so the game never sees time go backwards within
    // a test.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            game().frame(_clock += kStep);
    }
    // Gives "name=value" up to the end of its line, such as "window=1080x1920", or an empty string
    // when the game is not started or has no such entry. On a last line without a newline, the
    // count passed to substr is huge and simply takes the rest.
    std::string stateLine(const std::string& name) {
        const std::string state = game().describeState().value_or("");
        const std::size_t at = state.find(name + "=");
        return at == std::string::npos ? "" : state.substr(at, state.find('\n', at) - at);
    }
    std::int64_t _clock = 0;
};
} // namespace

TEST_F(PhoneGameTest, ANewSurfaceTellsTheRendererItsContextIsGone) {
    game().surfaceCreated(); // before the start: refused
    start();
    ASSERT_NE(CountingView::latest, nullptr);
    EXPECT_EQ(CountingView::latest->renderer.lost, 0);
    game().surfaceCreated();
    game().surfaceCreated();
    EXPECT_EQ(CountingView::latest->renderer.lost, 2);
}

TEST_F(PhoneGameTest, ASizeChangeMakesAViewOfTheNewSize) {
    start();
    frames(2);
    EXPECT_EQ(CountingView::made, 1);
    game().surfaceChanged(768, 1024, 2.0f); // the same size: the same view
    EXPECT_EQ(CountingView::made, 1);
    game().surfaceChanged(1080, 1920, 3.0f);
    EXPECT_EQ(CountingView::made, 2);
    EXPECT_EQ(Director::getInstance().getOpenGLView()->getFrameSize(), Size(1080, 1920));
    EXPECT_EQ(stateLine("window"), "window=1080x1920");
    // A width of 100000 is refused and the window keeps its former size.
    game().surfaceChanged(100000, 1920, 3.0f);
    EXPECT_EQ(stateLine("window"), "window=1080x1920");
}

TEST_F(PhoneGameTest, TheShutdownFreesWhatTheGameHeldAndAStartPlaysAsTheFirst) {
    // The count covers the whole process, so the test compares with this starting value and not
    // with zero.
    const std::size_t nodesBefore = Node::getLiveCount();
    start();
    frames(200);
    const std::string first = stateLine("scene");
    EXPECT_GT(Node::getLiveCount(), nodesBefore);
    game().shutdown();
    EXPECT_EQ(Node::getLiveCount(), nodesBefore);
    EXPECT_EQ(game().describeState(), std::nullopt);

    // The frame count begins anew: after the second run it is 200, not 400.
    start();
    frames(200);
    EXPECT_EQ(stateLine("scene"), first);
    EXPECT_EQ(stateLine("frames"), "frames=200");
}

// One case is too large both ways, one too narrow by a single pixel (16 is accepted below) and one
// too high. The size is refused before the factory runs, so no view is made, and a proper start
// still works afterwards.
TEST_F(PhoneGameTest, AViewOutOfBoundsLeavesTheGameNotStarted) {
    for (auto [width, height] : {std::pair{100000, 100000}, std::pair{15, 1024}, std::pair{768, 8193}}) {
        start(width, height);
        EXPECT_EQ(game().describeState(), std::nullopt) << width << " x " << height;
        EXPECT_EQ(CountingView::made, 0);
    }
    start(16, 16);
    frames(1);
    EXPECT_EQ(stateLine("frames"), "frames=1");
}
