// The scheduler: per-frame updates, interval schedules (repeat, delay, once), unscheduling from inside
// the call-back, at most one fire a frame, and waiting while the node is not in the running scene.
#include "tests/engine/EngineTestSupport.h"

#include "engine/scheduler/Scheduler.h"

using namespace engine;
using enginetest::framesFor;

namespace {
// Tests schedule call-backs on nodes, step the director frame by frame and compare the frame
// numbers at which the call-backs ran. At 1/60 s a frame, an interval of 0.1 s is 6 frames, which
// is where the expected lists come from. run() numbers the frames and note() makes a call-back
// that records the current number in fired. Nodes wait unless they are in the running scene, so
// nearly every test starts with runNewScene(); the last one drives a Scheduler of its own by hand.
class SchedulerTest : public enginetest::EngineTest {
  protected:
    // Records the frame numbers at which a schedule fired.
    std::vector<int> fired;
    // Raised before each step, so the first step is frame 1 and a call-back sees the number of the
    // frame it runs in.
    int frame = 0;
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            director().step();
        }
    }
    std::function<void(float)> note() {
        return [this](float) { fired.push_back(frame); };
    }
};

// Counts its updates and keeps the last time step it was given.
struct Updater : Node {
    int updates = 0;
    float lastDt = 0;
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
};
} // namespace

TEST_F(SchedulerTest, ScheduleUpdateCallsUpdateEveryFrameWithTheFrameTime) {
    Scene* scene = runNewScene();
    auto* node = new Updater();
    node->autorelease();
    scene->addChild(node);
    node->scheduleUpdate();
    node->scheduleUpdate(); // twice is once
    run(10);
    EXPECT_EQ(node->updates, 10);
    EXPECT_FLOAT_EQ(node->lastDt, 1.0f / 60.0f);
    // The count must stay at 10 over the next three frames; one call is enough although
    // scheduleUpdate() was called twice.
    node->unscheduleUpdate();
    run(3);
    EXPECT_EQ(node->updates, 10);
}

TEST_F(SchedulerTest, AnEveryFrameScheduleGetsTheFrameTime) {
    Scene* scene = runNewScene();
    std::vector<float> dts;
    // An interval of 0 means every frame, and the call-back is given the time of that frame.
    scene->schedule([&](float dt) { dts.push_back(dt); }, 0.0f, "every");
    run(3);
    ASSERT_EQ(dts.size(), 3u);
    for (float dt : dts)
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
}

TEST_F(SchedulerTest, AScheduleThatUnschedulesItselfFiresOnce) {
    Scene* scene = runNewScene();
    int calls = 0;
    scene->schedule(
        [&](float) {
            ++calls;
            scene->unschedule("self");
        },
        0.1f, "self");
    // One second would hold ten intervals of 0.1 s, so a single call shows that unscheduling from
    // inside took effect.
    run(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scene->isScheduled("self"));
}

TEST_F(SchedulerTest, AnUpdateThatUnschedulesItselfStops) {
    // Unschedules its update while the scheduler is in the middle of calling it.
    struct SelfStopping : Node {
        int updates = 0;
        void update(float) override {
            ++updates;
            unscheduleUpdate();
        }
    };
    Scene* scene = runNewScene();
    auto* node = new SelfStopping();
    node->autorelease();
    scene->addChild(node);
    node->scheduleUpdate();
    run(5);
    EXPECT_EQ(node->updates, 1);
}

TEST_F(SchedulerTest, AnIntervalScheduleFiresOncePerElapsedInterval) {
    Scene* scene = runNewScene();
    scene->schedule(note(), 0.05f, "tick"); // the stroke manager's tick
    run(60);
    std::vector<int> expected;
    // 0.05 s is exactly 3 frames, so it fires at 3, 6, 9 and so on up to 60, and rounding must not
    // push a fire to the next frame.
    for (int f = 3; f <= 60; f += 3)
        expected.push_back(f);
    EXPECT_EQ(fired, expected);
}

TEST_F(SchedulerTest, AnIntervalThatIsNoMultipleOfTheFrameKeepsItsRate) {
    // 0.04 s at 1/60 s frames: 25 fires a second, at the first frame each multiple has passed.
    Scene* scene = runNewScene();
    // The interval is 2.4 frames, so its multiples 2.4, 4.8 and 7.2 are passed at frames 3, 5 and
    // 8. The time left over has to be carried along: starting from zero at each fire would give
    // one every 3 frames, 20 instead of 25. The last multiple falls on frame 60 itself.
    scene->schedule(note(), 0.04f, "tick");
    run(60);
    EXPECT_EQ(fired.size(), 25u);
    EXPECT_EQ(fired[0], 3);
    EXPECT_EQ(fired[1], 5);
    EXPECT_EQ(fired[2], 8);
}

TEST_F(SchedulerTest, AnIntervalShorterThanAFrameNeverFiresTwiceAFrame) {
    Scene* scene = runNewScene();
    // About 16 intervals fit in a frame, but the surplus is not made up for with extra calls.
    scene->schedule(note(), 0.001f, "fast");
    run(10);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SchedulerTest, RepeatCountsExtraFiresAndDelayPutsOffTheFirst) {
    Scene* scene = runNewScene();
    // Two extra fires after the first, the first 0.5 s in, then every 0.1 s.
    scene->schedule(note(), 0.1f, 2, 0.5f, "r");
    run(120);
    EXPECT_EQ(fired, (std::vector<int>{30, 36, 42}));
    // The key is free again after the last fire, without a call to unschedule.
    EXPECT_FALSE(scene->isScheduled("r"));
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterItsDelay) {
    Scene* scene = runNewScene();
    scene->scheduleOnce(note(), 0.2f, "once");
    // Runs well past the 12 frames of the delay, so a second fire would be seen.
    run(60);
    EXPECT_EQ(fired, (std::vector<int>{framesFor(0.2)}));
}

TEST_F(SchedulerTest, TheHoldTimerFiresAtPointOneSecond) {
    // The rooms' hold timer: interval 0.1, repeating, no delay, unscheduled by its own first call.
    Scene* scene = runNewScene();
    scene->schedule(
        [&](float) {
            fired.push_back(frame);
            scene->unschedule("hold");
        },
        0.1f, "hold");
    // Long enough for five fires if the call-back did not unschedule itself.
    run(30);
    EXPECT_EQ(fired, (std::vector<int>{framesFor(0.1)}));
}

TEST_F(SchedulerTest, UnscheduleAndScheduleAgainRestartsTheTimer) {
    Scene* scene = runNewScene();
    scene->schedule(note(), 0.1f, "hold");
    run(4);
    // The 4 frames already waited are thrown away. Counting starts over, so the fire comes at 4 +
    // 6 = 10 and not at 6, and the next would be at 16, after the run ends at 13.
    scene->unschedule("hold");
    scene->schedule(note(), 0.1f, "hold"); // restarted: 6 more frames
    run(9);
    EXPECT_EQ(fired, (std::vector<int>{10}));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainOnlyChangesTheInterval) {
    Scene* scene = runNewScene();
    int first = 0, second = 0;
    scene->schedule([&](float) { ++first; }, 0.5f, "k");
    run(6);
    // The time already waited is kept, and so is the first call-back; the one passed here is
    // dropped, which is why second stays 0. At frame 7 the timer has 7/60 s behind it, more than
    // 0.1 s, and fires at once.
    scene->schedule([&](float) { ++second; }, 0.1f, "k");
    run(6); // the same timer, now every 0.1 s: fires at frames 7 and 12
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, AScheduleMayRescheduleItselfWithANewInterval) {
    Scene* scene = runNewScene();
    scene->schedule(
        [&](float) {
            fired.push_back(frame);
            // The old timer has to go first, since scheduling under a key still in use would keep
            // the old call-back. The captured scene is used after this line, so the running
            // call-back must stay alive until it returns. The new one fires 30 frames after frame
            // 6, at 36.
            scene->unschedule("k");
            scene->schedule(note(), 0.5f, "k");
        },
        0.1f, "k");
    run(60);
    EXPECT_EQ(fired, (std::vector<int>{6, 36}));
}

TEST_F(SchedulerTest, SchedulesOfANodeNotInTheRunningSceneWait) {
    runNewScene();
    Node* node = Node::create();
    // The node has no parent yet, so without this the pool would free it at the end of the first
    // frame. The same holds for the scene below.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "t");
    run(5);
    EXPECT_EQ(ticks, 0);
    // A scene that is built but not yet running does not start it either.
    Scene* next = Scene::create();
    next->retain();
    next->addChild(node);
    run(5);
    EXPECT_EQ(ticks, 0);
    // Only now does the node belong to the running scene. Its timer starts here and fires on each
    // of the three frames, with none of the waiting frames made up for.
    director().replaceScene(next);
    next->release();
    run(3);
    EXPECT_EQ(ticks, 3);
    node->release();
}

TEST_F(SchedulerTest, AScheduleThatRemovesItsOwnNodeIsSafe) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule(
        [&, node](float) {
            ++calls;
            // Removes the node while its own timer is being run, so the scheduler must not touch
            // that timer as if it were still live afterwards.
            node->removeFromParent();
        },
        0.0f, "bye");
    run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, ATimerAddedByATimerStartsOnTheNextFrame) {
    Scene* scene = runNewScene();
    // The starter fires on frame 1 and adds a timer for every frame. Run in the same pass, that
    // timer would make the list 1, 1, 2, 3.
    scene->scheduleOnce(
        [&](float) {
            fired.push_back(frame);
            scene->schedule(note(), 0.0f, "each");
        },
        0.0f, "starter");
    run(3);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, TheSchedulerCanRunPlainTargets) {
    Scheduler scheduler;
    // Any address can be a target; it only tells one owner's schedules from another's.
    int target = 0;
    int calls = 0;
    // The arguments after the interval are the repeat count, the delay and whether it starts
    // paused; here it does, so the first update must not fire.
    scheduler.schedule([&](float) { ++calls; }, &target, 0.5f, Scheduler::REPEAT_FOREVER, 0.0f, true, "x");
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 0); // paused
    scheduler.resumeTarget(&target);
    scheduler.update(0.5f);
    // 10 s hold twenty intervals, yet the call-back runs once for each update, two in all.
    scheduler.update(10.0f); // a long frame fires once
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scheduler.countFor(&target), 1u);
    scheduler.unscheduleAllForTarget(&target);
    EXPECT_EQ(scheduler.countFor(&target), 0u);
}
