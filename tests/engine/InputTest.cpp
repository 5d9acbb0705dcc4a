// Touch and key dispatch: topmost node first, claiming, swallowing, moves and ends only to claimers,
// one touch at a time, world locations, listeners of nodes outside the running scene, keys.
#include "tests/engine/EngineTestSupport.h"

#include "engine/base/Log.h"
#include "engine/events/EventListener.h"

#include <cmath>
#include <limits>

using namespace engine;
using Names = std::vector<std::string>;

namespace {
// Each test builds nodes, ties recording listeners to them, sends input and compares all of
// `heard`, so an extra or missing call fails just as a wrong order does. SetUp starts a running
// scene, `add` hangs named nodes under it, `listen` registers a recorder and `tap` sends one whole
// touch. dispatchTouch and dispatchKey deliver at once, while queueTouch and queueKey hold input
// until `steps` runs a frame. Tests that replace a callback or record locations build or adjust a
// listener themselves instead of relying on the recorder.
class InputTest : public enginetest::EngineTest {
  protected:
    Names heard;
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runNewScene();
    }
    EventDispatcher& events() { return director().getEventDispatcher(); }
    // A touch listener on `node` that claims when `claim` is true.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // `name` and `claim` are captured by value because the callback runs after `listen` has
        // returned, when references to its parameters would dangle.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            // Recorded before the answer is given, so an offer that is turned down shows in
            // `heard` too.
            heard.push_back("began " + name);
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back("moved " + name); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back("ended " + name); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back("cancelled " + name); };
        events().addEventListenerWithSceneGraphPriority(l, node);
        // Handed back so a test can swap a callback or disable the listener once it is registered.
        return l;
    }
    // With the default z of 0 a sibling added later lies above the earlier ones, which is why
    // tests add "low" before "high".
    Node* add(Node* parent, const std::string& name, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }
    // By default this is began at (50, 50), then moved and ended at (51, 51). A claiming listener
    // records three entries for it, a refusing one just its began.
    void tap(int id = 1, Vec2 at = {50, 50}) {
        events().dispatchTouch(TouchPhase::Began, id, at);
        events().dispatchTouch(TouchPhase::Moved, id, at + Vec2(1, 1));
        events().dispatchTouch(TouchPhase::Ended, id, at + Vec2(1, 1));
    }
};
} // namespace

TEST_F(InputTest, TheTopmostNodeIsOfferedTheTouchFirst) {
    Node* low = add(scene, "low", 0);
    Node* high = add(scene, "high", 5);
    Node* mid = add(scene, "mid", 0); // equal z: added later, drawn later, above "low"
    Node* underLow = add(low, "underLow", -1);
    Node* overLow = add(low, "overLow", 1);
    // Registered in an order that differs from the expected one, so the result cannot come from
    // registration order. Nobody claims, so the touch is offered to all five although each
    // listener is set to swallow.
    for (Node* n : {low, high, mid, underLow, overLow})
        listen(n, n->getName(), false, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    // The exact reverse of drawing: underLow (z -1) lies beneath its own parent, then come low,
    // overLow (z 1), mid and high (z 5).
    EXPECT_EQ(heard, (Names{"began high", "began mid", "began overLow", "began low", "began underLow"}));
}

TEST_F(InputTest, ASwallowingClaimStopsTheTouchFromReachingListenersBelow) {
    Node* low = add(scene, "low");
    Node* high = add(scene, "high");
    // "low" would claim as well, so its silence below is due to the swallow by "high" alone.
    listen(low, "low", true, true);
    listen(high, "high", true, true);
    tap();
    EXPECT_EQ(heard, (Names{"began high", "moved high", "ended high"}));
}

TEST_F(InputTest, ASwallowingClaimerThatRemovesItselfStillStopsTheTouch) {
    Node* low = add(scene, "low");
    Node* high = add(scene, "high");
    listen(low, "low", true, true);
    auto* closer = listen(high, "high", true, true);
    // Replaces just the began recorder. The moved and ended ones stay in place and would show up
    // in `heard` if the removed node were still told.
    closer->onTouchBegan = [this, high](Touch*, Event*) {
        heard.push_back("began high");
        high->removeFromParent(); // a close button taking its overlay away
        return true;
    };
    tap();
    EXPECT_EQ(heard, (Names{"began high"}));
    EXPECT_FALSE(events().hasActiveTouch());
}

TEST_F(InputTest, AClaimThatDoesNotSwallowLetsTheBeganGoOn) {
    Node* low = add(scene, "low");
    Node* high = add(scene, "high");
    listen(low, "low", true, true);
    listen(high, "high", true, false);
    tap();
    // Both hold the touch, so each phase goes through both, top first, before the next phase
    // begins.
    EXPECT_EQ(heard,
              (Names{"began high", "began low", "moved high", "moved low", "ended high", "ended low"}));
}

TEST_F(InputTest, ASwallowingListenerThatDoesNotClaimSwallowsNothing) {
    Node* low = add(scene, "low");
    Node* high = add(scene, "high");
    listen(low, "low", true, true);
    listen(high, "high", false, true);
    tap();
    EXPECT_EQ(heard, (Names{"began high", "began low", "moved low", "ended low"}));
}

TEST_F(InputTest, MovesAndEndsGoOnlyToClaimers) {
    Node* a = add(scene, "a");
    listen(a, "a", false, false);
    tap();
    EXPECT_EQ(heard, (Names{"began a"}));
    EXPECT_FALSE(events().hasActiveTouch());
}

TEST_F(InputTest, ACancelGoesToTheClaimerAndEndsTheTouch) {
    Node* a = add(scene, "a");
    listen(a, "a", true, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    events().dispatchTouch(TouchPhase::Cancelled, 1, {1, 1});
    // Sent after the cancel to show that finger 1 is no longer tied to its old claimer.
    events().dispatchTouch(TouchPhase::Moved, 1, {2, 2});
    EXPECT_EQ(heard, (Names{"began a", "cancelled a"}));
    EXPECT_FALSE(events().hasActiveTouch());
}

TEST_F(InputTest, ASecondFingerIsRefused) {
    Node* a = add(scene, "a");
    listen(a, "a", true, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    // Finger 2 is refused while finger 1 is down, so its move and end reach nobody and leave the
    // claim of finger 1 as it was.
    events().dispatchTouch(TouchPhase::Began, 2, {5, 5});
    events().dispatchTouch(TouchPhase::Moved, 2, {6, 6});
    events().dispatchTouch(TouchPhase::Ended, 2, {6, 6});
    events().dispatchTouch(TouchPhase::Moved, 1, {2, 2});
    events().dispatchTouch(TouchPhase::Ended, 1, {2, 2});
    EXPECT_EQ(heard, (Names{"began a", "moved a", "ended a"}));
    // Once the first is lifted another finger is the one touch.
    heard.clear();
    events().dispatchTouch(TouchPhase::Began, 2, {5, 5});
    EXPECT_EQ(heard, (Names{"began a"}));
}

TEST_F(InputTest, TouchLocationsAreWorldCoordinatesWithPreviousAndStart) {
    Node* a = add(scene, "a");
    // The offset and scale would alter (10, 20) if locations were converted into the node's space;
    // the test expects them unchanged.
    a->setPosition(100, 100);
    a->setScale(3.0f);
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getDelta());
    };
    events().addEventListenerWithSceneGraphPriority(l, a);
    events().dispatchTouch(TouchPhase::Began, 1, {10, 20});
    events().dispatchTouch(TouchPhase::Moved, 1, {15, 30});
    // An ASSERT, because the lines below index up to seen[4] and would read past the end of a
    // shorter vector.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], Vec2(10, 20));
    EXPECT_EQ(seen[1], Vec2(15, 30));
    EXPECT_EQ(seen[2], Vec2(10, 20));
    // After a single move the previous and the start location are the same point. The delta is
    // measured from the previous one: (15 - 10, 30 - 20) = (5, 10).
    EXPECT_EQ(seen[3], Vec2(10, 20));
    EXPECT_EQ(seen[4], Vec2(5, 10));
}

TEST_F(InputTest, ListenersOfOneNodeHearInTheOrderTheyWereAdded) {
    Node* a = add(scene, "a");
    listen(a, "first", false, false);
    listen(a, "second", false, false);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    EXPECT_EQ(heard, (Names{"began first", "began second"}));
}

TEST_F(InputTest, InvisibleNodesStillHearTouches) {
    Node* a = add(scene, "a");
    // Hiding a node does not silence it; disabling its listener or taking the node out of the
    // running scene does.
    a->setVisible(false);
    listen(a, "a", true, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    EXPECT_EQ(heard, (Names{"began a"}));
}

TEST_F(InputTest, ListenersOfNodesOutsideTheRunningSceneHearNothing) {
    Node* loose = Node::create();
    // No parent holds this node yet, so the test keeps its own reference and gives it back at the
    // end.
    loose->retain();
    listen(loose, "loose", true, true);
    // This node has a scene above it, but not the running one, so having some scene as an ancestor
    // is not enough.
    Scene* other = Scene::create();
    listen(add(other, "other"), "other", true, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    EXPECT_TRUE(heard.empty());
    // Once the node enters the running scene it hears.
    scene->addChild(loose);
    // Finger 1 was never lifted, yet its began found no claimer, so it does not keep finger 2 out.
    events().dispatchTouch(TouchPhase::Began, 2, {1, 1});
    EXPECT_EQ(heard, (Names{"began loose"}));
    loose->release();
}

TEST_F(InputTest, ADisabledListenerHearsNothing) {
    Node* a = add(scene, "a");
    auto* l = listen(a, "a", true, true);
    l->setEnabled(false);
    tap();
    EXPECT_TRUE(heard.empty());
    l->setEnabled(true);
    tap();
    // Began, moved and ended of the second tap. The listener stayed registered while disabled, so
    // enabling it is enough.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(InputTest, AClaimerRemovedDuringTheTouchHearsNoMore) {
    Node* a = add(scene, "a");
    // Keeps the node alive once its parent lets go, so this covers a claimer that has left the
    // scene but still exists.
    a->retain();
    listen(a, "a", true, true);
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    a->removeFromParentAndCleanup(false); // out of the scene, listener kept
    events().dispatchTouch(TouchPhase::Moved, 1, {2, 2});
    events().dispatchTouch(TouchPhase::Ended, 1, {2, 2});
    EXPECT_EQ(heard, (Names{"began a"}));
    EXPECT_FALSE(events().hasActiveTouch());
    a->release();
}

TEST_F(InputTest, AClaimerDestroyedDuringTheTouchIsForgotten) {
    Node* a = add(scene, "a");
    listen(a, "a", true, true);
    // Draining the pool drops the references left from creation. The parent is then the node's
    // last holder, and removeFromParent destroys it in the middle of the touch.
    AutoreleasePool::getInstance().clear();
    events().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    a->removeFromParent();
    events().dispatchTouch(TouchPhase::Moved, 1, {2, 2});
    events().dispatchTouch(TouchPhase::Ended, 1, {2, 2});
    EXPECT_EQ(heard, (Names{"began a"}));
    EXPECT_FALSE(events().hasActiveTouch());
}

TEST_F(InputTest, AListenerMayRemoveItsNodeWhileHandlingTheBegan) {
    Node* low = add(scene, "low");
    Node* high = add(scene, "high");
    listen(low, "low", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, high](Touch*, Event*) {
        heard.push_back("began high");
        // With the pool drained below, this can destroy the node while its own callback is still
        // running. The dispatcher must then carry on to "low", since the callback returns false.
        high->removeFromParent();
        return false;
    };
    events().addEventListenerWithSceneGraphPriority(l, high);
    AutoreleasePool::getInstance().clear();
    tap();
    EXPECT_EQ(heard, (Names{"began high", "began low", "moved low", "ended low"}));
}

TEST_F(InputTest, QueuedTouchesAreDispatchedAtTheStartOfTheNextFrame) {
    Node* a = add(scene, "a");
    listen(a, "a", true, true);
    events().queueTouch(TouchPhase::Began, 1, {1, 1});
    events().queueTouch(TouchPhase::Ended, 1, {1, 1});
    EXPECT_TRUE(heard.empty());
    steps(1);
    EXPECT_EQ(heard, (Names{"began a", "ended a"}));
}

// What no finger can do never reaches the game: a queued touch lands on the window's edge.
TEST_F(InputTest, QueuedTouchesAreClampedToTheWindow) {
    Node* a = add(scene, "a");
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); };
    l->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); };
    events().addEventListenerWithSceneGraphPriority(l, a);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(events().queueTouch(TouchPhase::Began, 1, {330, 560}), Vec2(330, 560));
    // queueTouch returns the location it has clamped to the 768 by 1024 window: x 1e30 becomes 768
    // and y -3e38 becomes 0.
    EXPECT_EQ(events().queueTouch(TouchPhase::Moved, 1, {1e30f, -3e38f}), Vec2(768, 0));
    EXPECT_EQ(events().queueTouch(TouchPhase::Moved, 1, {-inf, inf}), Vec2(0, 1024));
    // NaN has no nearest edge and becomes 0, while 2e7 is held to 1024.
    EXPECT_EQ(events().queueTouch(TouchPhase::Ended, 1, {std::nanf(""), 2e7f}), Vec2(0, 1024));
    steps(1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{330, 560}, {768, 0}, {0, 1024}, {0, 1024}}));
}

// Input queued while no frame runs is bounded: past the first kMergeAbove entries a move takes the
// place of the move of the same finger just before it, so the finger's last position still arrives; the
// finger put down and lifted and the keys are kept.
TEST_F(InputTest, AFloodOfQueuedMovesIsMergedAndItsEndsKept) {
    Node* a = add(scene, "a");
    a->setContentSize({768, 1024});
    std::vector<Vec2> moves;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        heard.push_back("began");
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { moves.push_back(t->getLocation()); };
    l->onTouchEnded = [this](Touch*, Event*) { heard.push_back("ended"); };
    events().addEventListenerWithSceneGraphPriority(l, a);
    constexpr std::size_t merged = BoundedQueue<int>::kMergeAbove;
    events().queueTouch(TouchPhase::Began, 1, {1, 1});
    // The remainder keeps x below 700, inside the window, so clamping does not change the values
    // compared below.
    for (int i = 0; i < 200000; ++i)
        events().queueTouch(TouchPhase::Moved, 1, {static_cast<float>(i % 700), 2});
    events().queueTouch(TouchPhase::Ended, 1, {5, 5});
    steps(1);
    EXPECT_EQ(heard, (Names{"began", "ended"}));
    // The began takes one of the first kMergeAbove places. With 1024 that leaves 1023 moves,
    // numbered 0 to 1022.
    ASSERT_EQ(moves.size(), merged - 1);
    // The last move left untouched: number 1021, with x = 1021 % 700 = 321. The place after it is
    // overwritten again and again until it holds move 199999, with x = 499.
    EXPECT_EQ(moves[merged - 3], Vec2((merged - 3) % 700, 2));
    EXPECT_EQ(moves.back(), Vec2(199999 % 700, 2));
    // The text spells out both bounds, so changing the queue's limits means changing it here too.
    EXPECT_TRUE(Log::contains("input", "more than 1024 touches and keys wait for a frame: moves are merged, "
                                       "past 16384 input is refused"));
}

TEST_F(InputTest, KeysReachKeyboardListenersWithTheirCodes) {
    Node* a = add(scene, "a");
    std::vector<int> pressed, released;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](KeyCode code, Event*) { pressed.push_back(static_cast<int>(code)); };
    l->onKeyReleased = [&](KeyCode code, Event*) { released.push_back(static_cast<int>(code)); };
    events().addEventListenerWithSceneGraphPriority(l, a);
    events().dispatchKey(KeyCode::BACK, true);
    events().dispatchKey(KeyCode::BACK, false);
    events().queueKey(KeyCode::BACK, false);
    steps(1);
    EXPECT_EQ(pressed, (std::vector<int>{6}));
    // One release was dispatched directly, the other came through the queue with the frame.
    EXPECT_EQ(released, (std::vector<int>{6, 6}));
    EXPECT_EQ(static_cast<int>(KeyCode::BACK), 6);
}

TEST_F(InputTest, KeyListenersOutsideTheRunningSceneHearNothing) {
    Node* loose = Node::create();
    int heardKeys = 0;
    auto* l = EventListenerKeyboard::create();
    l->onKeyReleased = [&](KeyCode, Event*) { ++heardKeys; };
    events().addEventListenerWithSceneGraphPriority(l, loose);
    events().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(heardKeys, 0);
}

TEST_F(InputTest, RemovingTheNodeWithCleanupRemovesItsListeners) {
    Node* a = add(scene, "a");
    // Keeps the pointer valid for the second count, after the parent has let go.
    a->retain();
    listen(a, "a", true, true);
    EXPECT_EQ(events().listenerCountFor(a), 1u);
    // Removal cleans up by default; removeFromParentAndCleanup(false) would leave the listener
    // registered.
    a->removeFromParent();
    EXPECT_EQ(events().listenerCountFor(a), 0u);
    a->release();
}
