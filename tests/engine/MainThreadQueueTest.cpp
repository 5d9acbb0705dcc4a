// The hand-over of host call-backs to the main thread: a call from another thread waits for the next
// frame and runs there, on the frame's thread, in arrival order, between input and timers (a stopped
// frame loop takes them too); a call on the main thread runs at once.
#include "tests/engine/EngineTestSupport.h"

#include "engine/base/Log.h"
#include "engine/events/EventListener.h"
#include "engine/scheduler/MainThreadQueue.h"

#include <string>
#include <thread>

using namespace engine;
using enginetest::journal;
using Names = std::vector<std::string>;

namespace {
class MainThreadQueueTest : public enginetest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal().clear();
    }
    MainThreadQueue& queue() { return MainThreadQueue::getInstance(); }
    // Hands `name` over from a thread of its own, as a host call-back would arrive.
    void callFromAnotherThread(const std::string& name) {
        std::thread host([this, name] {
            queue().runOnMainThread([name] {
                journal().push_back(
                    name + (MainThreadQueue::getInstance().isMainThread() ? " on main" : " elsewhere"));
            });
        });
        host.join();
    }
};
} // namespace

TEST_F(MainThreadQueueTest, ACallFromAnotherThreadRunsInTheNextFrameOnTheFramesThread) {
    Scene* scene = runNewScene();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) {
        journal().push_back("touch");
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    scene->schedule([](float) { journal().push_back("timer"); }, 0.0f, "timer");
    journal().clear();

    callFromAnotherThread("first");
    callFromAnotherThread("second");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(queue().pendingCount(), 2u);

    director().getEventDispatcher().queueTouch(TouchPhase::Began, 1, {10, 10});
    steps(1);
    EXPECT_EQ(journal(), (Names{"touch", "first on main", "second on main", "timer"}));
    EXPECT_EQ(queue().pendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, ACallOnTheMainThreadRunsAtOnce) {
    runNewScene();
    int runs = 0;
    queue().runOnMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue().pendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, AStoppedFrameLoopStillTakesTheCallsThatMayRestartIt) {
    Scene* scene = runNewScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.0f, "t");
    director().stopAnimation();
    std::thread host([] {
        MainThreadQueue::getInstance().runOnMainThread([] { Director::getInstance().startAnimation(); });
    });
    host.join();
    steps(1); // takes the call, runs nothing else
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(ticks, 0);
    steps(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(MainThreadQueueTest, AResetDropsWhatIsQueued) {
    runNewScene();
    callFromAnotherThread("dropped");
    director().reset();
    runNewScene();
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(queue().pendingCount(), 0u);
}

// While no frame runs, a flood of a finger's moves from another thread is held to a bound: past the first
// kMergeAbove calls each move takes the place of the one before it, so the last position still arrives;
// the finger put down and lifted are kept; past kMost calls new ones are refused. Each is said once.
TEST_F(MainThreadQueueTest, AFloodOfMovesIsMergedAndPutDownAndLiftKept) {
    runNewScene();
    constexpr std::size_t merged = BoundedQueue<MainThreadQueue::Task>::kMergeAbove;
    constexpr int kFinger = 3;
    std::thread host([this] {
        queue().runOnMainThread([] { journal().push_back("down"); });
        for (int i = 0; i < 100000; ++i)
            queue().runOnMainThread([i] { journal().push_back("move " + std::to_string(i)); }, kFinger);
        queue().runOnMainThread([] { journal().push_back("up"); });
    });
    host.join();
    EXPECT_EQ(queue().pendingCount(), merged + 1);
    EXPECT_TRUE(
        Log::contains("host", "more than 1024 host calls wait for a frame: a finger's moves are merged"));
    steps(1);
    ASSERT_EQ(journal().size(), merged + 1);
    EXPECT_EQ(journal().front(), "down");
    EXPECT_EQ(journal()[merged - 2], "move " + std::to_string(merged - 3));
    EXPECT_EQ(journal()[merged - 1], "move 99999");
    EXPECT_EQ(journal().back(), "up");
}

TEST_F(MainThreadQueueTest, PastTheMostCallsNewOnesAreRefused) {
    runNewScene();
    constexpr std::size_t most = BoundedQueue<MainThreadQueue::Task>::kMost;
    int runs = 0;
    std::thread host([&] {
        for (std::size_t i = 0; i < most + 500; ++i)
            queue().runOnMainThread([&runs] { ++runs; });
    });
    host.join();
    EXPECT_EQ(queue().pendingCount(), most);
    EXPECT_TRUE(Log::contains("host", "16384 host calls wait for a frame: further calls are refused"));
    steps(1);
    EXPECT_EQ(runs, static_cast<int>(most));
    // After the frame there is room again.
    callFromAnotherThread("after");
    EXPECT_EQ(queue().pendingCount(), 1u);
}
