// Actions: timing at 1/60 s frames, sequences with call-backs, spawn, repeat, repeat forever, elastic
// ease-out, cardinal splines, the moves, scales, rotations, fades and tints, instant actions, tags,
// and nodes removed by their own actions.
#include "tests/engine/EngineTestSupport.h"

#include "engine/actions/Actions.h"

#include <numbers>

using namespace engine;
using enginetest::framesFor;
using enginetest::journal;
using enginetest::near;
using enginetest::ProbeNode;

namespace {
// Steps the director frame by frame and checks where nodes stand and in which frame call-backs
// fire. Each test hangs nodes in the scene that SetUp starts, gives them actions, steps a known
// number of frames and compares. Call-backs made by noteFrame record the counter that run()
// advances, while framesUntilIdle steps the director without touching it and returns a count of
// its own. The expected numbers rest on frames of 1/60 s, so 0.25 s is 15 frames. New nodes are
// autoreleased: one kept outside the scene across a frame has to be retained.
class ActionTest : public enginetest::EngineTest {
  protected:
    Scene* scene = nullptr;
    int frame = 0;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runNewScene();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Advanced before the step, so a call-back that fires in the very first step records
            // frame 1 and not 0.
            ++frame;
            director().step();
        }
    }
    // The scene keeps the node alive; the pointer returned is good only while the node stays a
    // child of it.
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    // Runs frames until the node runs no action; gives the number of frames taken (or -1).
    int framesUntilIdle(Node* node, int limit = 2000) {
        // The check follows the step, so an action that ends in its first frame gives 1.
        for (int n = 1; n <= limit; ++n) {
            director().step();
            if (node->getNumberOfRunningActions() == 0)
                return n;
        }
        return -1;
    }
    // The vector is held by reference and must outlive every frame in which the action can still
    // run.
    CallFunc* noteFrame(std::vector<int>& into) {
        return CallFunc::create([this, &into] { into.push_back(frame); });
    }
};
} // namespace

TEST_F(ActionTest, AnActionOfDurationDIsDoneInTheFrameThatReachesD) {
    // Some of these are not whole frames: 0.033 s is 1.98 frames and ends in frame 2, 0.27 s is
    // 16.2 frames and ends in frame 17. For the others, such as 0.1 s, rounding in the summed
    // frame times must not cost an extra frame.
    for (float d : {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f,   0.7f, 0.8f,
                    0.85f, 0.9f, 1.0f,  1.1f, 1.2f,  1.5f, 2.0f,  2.4f, 3.0f, 0.033f, 0.27f}) {
        Node* node = addNode();
        node->runAction(MoveBy::create(d, {100, 0}));
        EXPECT_EQ(framesUntilIdle(node), framesFor(d)) << "duration " << d;
        // Compared exactly: the last update has to land on the full offset even when the frame
        // runs past the duration.
        EXPECT_EQ(node->getPositionX(), 100.0f) << "duration " << d;
    }
}

TEST_F(ActionTest, AnActionIsNotDoneOneFrameEarly) {
    Node* node = addNode();
    node->runAction(MoveTo::create(0.5f, {60, 0}));
    run(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 29 of 30 frames are done, so the node is at 60 * 29 / 30 = 58.
    EXPECT_NEAR(node->getPositionX(), 58, 1e-3);
    run(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionTest, ActionsOfANodeNotInTheRunningSceneWaitUntilItEnters) {
    Node* node = Node::create();
    // The node has no parent yet, so without this the autorelease pool would free it at the end of
    // the first frame.
    node->retain();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    run(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node);
    // The full 0.5 s is run from the moment the node enters; the ten frames before that moved
    // nothing.
    run(30);
    EXPECT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Balances the retain above; from here the scene alone keeps the node.
    node->release();
}

TEST_F(ActionTest, ASequenceRunsItsCallBacksWhenItReachesThem) {
    Node* node = addNode();
    std::vector<int> a, b, c;
    node->runAction(Sequence::create(noteFrame(a), DelayTime::create(0.3f), noteFrame(b),
                                     MoveBy::create(0.2f, {10, 0}), noteFrame(c)));
    run(60);
    // Nothing comes before the first call-back, so it fires in the first frame. The others fire
    // when 0.3 s and 0.5 s are reached, frames 18 and 30; the run goes on to 60 to show that none
    // fires again.
    EXPECT_EQ(a, (std::vector<int>{1}));
    EXPECT_EQ(b, (std::vector<int>{framesFor(0.3)}));
    EXPECT_EQ(c, (std::vector<int>{framesFor(0.5)}));
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(ActionTest, CallBacksInALongSequenceFireAtTheFrameTheirTimeIsReached) {
    Node* node = addNode();
    std::vector<int> hits;
    std::vector<FiniteTimeAction*> steps;
    std::vector<int> expected;
    double t = 0;
    for (float d : {0.1f, 0.3f, 0.15f, 0.2f, 0.6f, 0.05f, 0.4f, 0.85f, 0.35f, 0.25f}) {
        steps.push_back(DelayTime::create(d));
        steps.push_back(noteFrame(hits));
        // Expected frames come from the running total, not from adding up rounded steps, so an
        // error that builds up along the sequence would show. The first totals, 0.1, 0.4 and 0.55
        // s, give frames 6, 24 and 33.
        t += d;
        expected.push_back(framesFor(t));
    }
    node->runAction(Sequence::create(steps));
    // The delays add up to 3.25 s, or 195 frames, so 240 leaves room for a late or repeated
    // call-back to be seen.
    run(240);
    EXPECT_EQ(hits, expected);
}

TEST_F(ActionTest, NestedSequencesAndSpawns) {
    Node* node = addNode();
    std::vector<int> done;
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, {50, 0}), ScaleTo::create(0.25f, 2.0f)),
        Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.25f, {0, 40})), noteFrame(done)));
    // A quarter of a second: the scaling is complete while the move is half way, at 25.
    run(15);
    EXPECT_EQ(node->getScale(), 2.0f); // the short part of the spawn has finished
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    run(45);
    // The spawn lasts as long as its longer part, 0.5 s, and the inner sequence adds 0.25 + 0.25
    // s, so the call-back comes at 1 s, frame 60.
    EXPECT_EQ(done, (std::vector<int>{60}));
    EXPECT_TRUE(near(node->getPosition(), {50, 40}));
}

TEST_F(ActionTest, RepeatRunsItsActionNTimes) {
    Node* node = addNode();
    std::vector<int> hits;
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), noteFrame(hits)), 3));
    // Three rounds of 15 frames, with no idle frame between them.
    EXPECT_EQ(framesUntilIdle(node), 45);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTest, RepeatForeverNeverEndsAndKeepsItsRate) {
    Node* node = addNode();
    std::vector<int> hits;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), noteFrame(hits))));
    // 600 frames are 10 s, which holds 20 rounds of 0.5 s, ending at frames 30, 60 and so on.
    run(600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ASSERT_EQ(hits.size(), 20u);
    for (std::size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i], 30 * static_cast<int>(i + 1));
}

TEST_F(ActionTest, RepeatForeverCarriesTheTimePastTheEndIntoTheNextRound) {
    // 0.04 s does not divide into frames: a repeat that dropped the overshoot would fire every
    // third frame (20 a second) instead of 25 a second.
    Node* node = addNode();
    std::vector<int> hits;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.04f), noteFrame(hits))));
    // 599 frames are 9.983 s, and 9.983 / 0.04 = 249.6, so 249 rounds are complete; one in every
    // third frame would give 199. Frame 600 would fall right on the end of round 250, where
    // rounding could decide the count.
    run(599);
    EXPECT_EQ(hits.size(), 249u);
}

TEST_F(ActionTest, ElasticEaseOutEndsExactlyAndOvershootsOnTheWay) {
    EXPECT_EQ(EaseElasticOut::ease(0.0f, 0.3f), 0.0f);
    EXPECT_EQ(EaseElasticOut::ease(1.0f, 0.3f), 1.0f);
    // 2^-5 · sin((0.5 - 0.075) · 2π / 0.3) + 1 = 1 + 1/64.
    EXPECT_NEAR(EaseElasticOut::ease(0.5f, 0.3f), 1.015625f, 1e-5);
    // 2^-1 · sin((0.1 - 0.075) · 2π / 0.3) + 1 = 1.25, so the move below is near 125 in its sixth
    // frame.
    EXPECT_GT(EaseElasticOut::ease(0.1f, 0.3f), 1.0f);
    Node* node = addNode();
    node->runAction(EaseElasticOut::create(MoveTo::create(1.0f, {100, 0}), 0.3f));
    float highest = 0;
    int n = 0;
    // The limit of 100 ends the loop if the action never finishes; the check on n then fails.
    while (node->getNumberOfRunningActions() > 0 && n < 100) {
        run(1);
        ++n;
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_EQ(n, 60);
    EXPECT_GT(highest, 100.0f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionTest, AnElasticFadeDoesNotWrapAroundWhenItOvershoots) {
    Node* node = addNode();
    node->setOpacity(0);
    // At the eased value 1.25 the opacity works out at about 319. Kept in a byte without clamping,
    // that would wrap to 63.
    node->runAction(EaseElasticOut::create(FadeTo::create(1.0f, 255), 0.3f));
    node->setColor({0, 0, 0});
    node->runAction(EaseElasticOut::create(TintTo::create(1.0f, 250, 255, 0), 0.3f));
    int lowestLate = 255;
    int lowestRed = 255;
    for (int i = 0; i < 60; ++i) {
        run(1);
        // The first ten frames are skipped because the values are still climbing from 0 there.
        // Later the eased value dips to about 0.87, which leaves opacity near 221 and red near
        // 217, both clear of the bound of 200.
        if (i >= 10) {
            lowestLate = std::min<int>(lowestLate, node->getOpacity());
            lowestRed = std::min<int>(lowestRed, node->getColor().r);
        }
    }
    // Past the first sixth the eased value stays near 1: a wrap past 255 would show as a near-zero value.
    EXPECT_GT(lowestLate, 200);
    EXPECT_GT(lowestRed, 200);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), (Color3B{250, 255, 0}));
}

TEST_F(ActionTest, ACardinalSplineStartsAndEndsOnItsEndPointsAndPassesItsControlPoints) {
    Node* node = addNode();
    node->setPosition(10, 20);
    std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The points are offsets from where the node stands, here (10, 20). Four points make three
    // segments of equal time, 0.2 s or 12 frames each.
    node->runAction(CardinalSplineBy::create(0.6f, points, 0.0f));
    run(12); // t = 1/3: the second control point
    EXPECT_TRUE(near(node->getPosition(), {110, 20}, 0.05f));
    run(12); // t = 2/3: the third
    EXPECT_TRUE(near(node->getPosition(), {110, 120}, 0.05f));
    run(12);
    EXPECT_TRUE(near(node->getPosition(), {10, 120}, 1e-4f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The curve itself: at t = 0 the segment's start, at t = 1 its end.
    Vec2 p0{0, 0}, p1{10, 0}, p2{20, 5}, p3{30, 30};
    // At either end of a segment the tension, here 0.5, makes no difference; p0 and p3 only shape
    // the curve in between.
    EXPECT_TRUE(near(CardinalSplineBy::pointAt(p0, p1, p2, p3, 0.5f, 0.0f), p1, 1e-5f));
    EXPECT_TRUE(near(CardinalSplineBy::pointAt(p0, p1, p2, p3, 0.5f, 1.0f), p2, 1e-5f));
}

TEST_F(ActionTest, ASplineWithOnePointStaysOnIt) {
    Node* node = addNode();
    // A single point makes no segment to interpolate along. The node starts at (0, 0), so it has
    // to come to rest at that one offset.
    node->runAction(CardinalSplineBy::create(0.1f, {{5, 5}}, 0.5f));
    run(10);
    EXPECT_TRUE(near(node->getPosition(), {5, 5}));
}

TEST_F(ActionTest, RotateToTurnsTheShortestWay) {
    struct Case {
        float from, to, mid;
    };
    // The middle angle is the start plus half the shortest turn. From 350 to 10 that is +20,
    // giving 360; from 0 to 270 it is -90, giving -45; 820 is the same angle as 100, so from 90
    // the turn is +10, giving 95.
    for (Case c : {Case{350, 10, 360}, Case{10, 350, 0}, Case{0, 270, -45}, Case{90, 720 + 100, 95},
                   Case{-170, 170, -180}, Case{30, 30, 30}, Case{0, 725, 2.5f}}) {
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        run(15);
        float mid = node->getRotation();
        // Half way along the shortest turn (any whole number of turns away means the same angle).
        float diff = std::fmod(std::fabs(mid - c.mid), 360.0f);
        // Takes the shorter way round the circle, so a difference of 359.99 degrees counts as
        // 0.01.
        EXPECT_NEAR(std::min(diff, 360.0f - diff), 0.0f, 0.01f) << c.from << " -> " << c.to << ": " << mid;
        // From 0 to 270 the node turns backwards through -45, yet at the end it must read 270 and
        // not -90.
        run(15);
        // It lands on the angle asked for.
        EXPECT_NEAR(node->getRotation(), c.to, 1e-3) << c.from << " -> " << c.to;
    }
}

TEST_F(ActionTest, RotateByTurnsByTheAngle) {
    Node* node = addNode();
    node->setRotation(10);
    // The angle is not reduced to the shortest turn as RotateTo does: 400 is more than a full
    // turn, and all of it is added to the starting 10.
    node->runAction(RotateBy::create(0.25f, 400));
    run(15);
    EXPECT_NEAR(node->getRotation(), 410, 1e-3);
}

TEST_F(ActionTest, MovesJumpsAndScales) {
    Node* a = addNode();
    a->setPosition(10, 10);
    a->runAction(MoveBy::create(0.5f, {20, -10}));
    Node* b = addNode();
    b->setPosition(10, 10);
    // Half way through its single hop the node has gone 50 across and is at its full height of 50:
    // (10 + 50, 10 + 50) = (60, 60).
    b->runAction(JumpBy::create(0.5f, {100, 0}, 50, 1));
    Node* c = addNode();
    c->setPosition(0, 0);
    // With two hops, half time is the landing of the first, so the node is on the straight line to
    // the target, at (20, 20).
    c->runAction(JumpTo::create(0.5f, {40, 40}, 20, 2));
    Node* d = addNode();
    d->setScale(2.0f);
    // The factors multiply the present scale: 2 * 1.5 = 3 across and 2 * 0.5 = 1 up. ScaleTo below
    // sets its values outright.
    d->runAction(ScaleBy::create(0.5f, 1.5f, 0.5f));
    Node* e = addNode();
    e->runAction(ScaleTo::create(0.5f, 3.0f, 4.0f));
    run(15);
    EXPECT_TRUE(near(a->getPosition(), {20, 5}));
    EXPECT_TRUE(near(b->getPosition(), {60, 60})); // the top of the hop
    EXPECT_TRUE(near(c->getPosition(), {20, 20})); // between the two hops, on the ground
    run(15);
    EXPECT_TRUE(near(a->getPosition(), {30, 0}));
    EXPECT_TRUE(near(b->getPosition(), {110, 10}));
    EXPECT_TRUE(near(c->getPosition(), {40, 40}));
    EXPECT_EQ(d->getScaleX(), 3.0f);
    EXPECT_EQ(d->getScaleY(), 1.0f);
    EXPECT_EQ(e->getScaleX(), 3.0f);
    EXPECT_EQ(e->getScaleY(), 4.0f);
}

TEST_F(ActionTest, FadesAndTints) {
    Node* a = addNode();
    a->setOpacity(0);
    a->runAction(FadeIn::create(0.5f));
    Node* b = addNode();
    b->runAction(FadeOut::create(0.5f));
    Node* c = addNode();
    c->setOpacity(100);
    c->runAction(FadeTo::create(0.5f, 200));
    Node* d = addNode();
    d->setColor(Color3B::GRAY);
    d->runAction(TintTo::create(0.5f, Color3B::WHITE));
    run(15);
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(a->getOpacity(), 127, 1);
    EXPECT_NEAR(b->getOpacity(), 127, 1);
    EXPECT_NEAR(c->getOpacity(), 150, 1);
    EXPECT_NEAR(d->getColor().r, 210, 1);
    run(15);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_EQ(c->getOpacity(), 200);
    EXPECT_EQ(d->getColor(), Color3B::WHITE);
}

TEST_F(ActionTest, ShowHideAndPlaceActWhenTheSequenceReachesThem) {
    Node* node = addNode();
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(),
                                     Place::create({7, 8}), DelayTime::create(1.0f)));
    run(1);
    EXPECT_FALSE(node->isVisible());
    // This brings the count to frame 5. The delay of 0.1 s is reached in frame 6, and there Show
    // and Place both act; the last delay keeps the sequence running, so they are not just effects
    // of its end.
    run(4);
    EXPECT_FALSE(node->isVisible());
    run(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

TEST_F(ActionTest, RemoveSelfInsideASequenceRemovesAndFreesTheNode) {
    ProbeNode* node = ProbeNode::create("doomed");
    scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; })));
    run(1); // the pool lets go of the node
    // Drops what was noted so far, so that only events from the removal on are counted.
    journal().clear();
    run(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Exactly one deletion shows that the node is neither leaked nor freed twice.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete doomed"), 1);
    EXPECT_EQ(after, 1); // what follows in the same frame still runs
}

TEST_F(ActionTest, ACallBackThatRemovesItsNodeIsSafe) {
    ProbeNode* node = ProbeNode::create("doomed");
    scene->addChild(node);
    Node* child = ProbeNode::create("child");
    node->addChild(child);
    child->runAction(MoveBy::create(1.0f, {10, 0}));
    // The call-back takes the node away while this very action is being stepped, with more of the
    // sequence still to come.
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                         DelayTime::create(0.1f))));
    // It stands behind the action that removes the node, so the frame's pass over the actions must
    // cope with its disappearing.
    node->runAction(MoveBy::create(1.0f, {10, 0})); // a later action of the same node
    // After one frame the pool has let go, and the scene holds the last reference; the call-back's
    // removal then really frees the node.
    run(1);
    journal().clear();
    run(20);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete doomed"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete child"), 1);
}

TEST_F(ActionTest, ACallBackThatRemovesAnotherNodeWithActionsIsSafe) {
    Node* first = addNode();
    Node* second = addNode();
    second->runAction(MoveBy::create(1.0f, {10, 0}));
    first->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this, second] {
                                          // The second node's own move is still running here and
                                          // is later in the same pass.
                                          scene->removeChild(second);
                                          // A new node may reuse the freed memory and run at once.
                                          Node* fresh = Node::create();
                                          scene->addChild(fresh);
                                          fresh->runAction(MoveBy::create(0.1f, {5, 0}));
                                      })));
    run(1);
    run(20);
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    // The children are now the first node and the fresh one. Exactly 5 means that the fresh node
    // ran only its own move and inherited nothing from the removed node's move by 10.
    EXPECT_EQ(scene->getChildren()[1]->getPositionX(), 5.0f);
}

// Every instance lives in the same block, as an allocator that hands back the block just freed
// would place it: one at a time.
class SameSlotNode : public Node {
  public:
    static void* operator new(std::size_t size) {
        // Asking for a second instance while one is alive throws, so two nodes can never share the
        // block unnoticed.
        if (size > sizeof(slot) || slotTaken)
            throw std::bad_alloc();
        slotTaken = true;
        return slot;
    }
    // No memory is given back; the block is only marked as free for the next instance.
    static void operator delete(void*) noexcept { slotTaken = false; }
    static SameSlotNode* create() { return createAutoreleased<SameSlotNode>(); }

  private:
    alignas(std::max_align_t) static inline unsigned char slot[4096];
    static inline bool slotTaken = false;
};

// A node made where a freed one lay starts a run of its own at the back, behind nodes already
// running, whatever the allocator does.
TEST_F(ActionTest, ANodeMadeWhereAFreedOneLayStepsAfterTheNodesBeforeIt) {
    std::vector<std::string> order;
    // The sequence takes no time, and the test counts on one round of it in each frame. It writes
    // to the order list by reference, so that list must outlive the stepping.
    auto record = [&order](const char* who) {
        return RepeatForever::create(Sequence::create(
            CallFunc::create([&order, who] { order.push_back(who); }), DelayTime::create(0.0f)));
    };
    Node* doomed = SameSlotNode::create();
    scene->addChild(doomed);
    // Both act in the second frame, the doomed node first: it is freed during that action pass.
    doomed->runAction(Sequence::create(DelayTime::create(0.03f), RemoveSelf::create()));
    // Added after the doomed node, so its actions come later in the pass: by the time the
    // call-back runs in frame 2 (0.03 s is 1.8 frames), the block is free again.
    Node* maker = addNode();
    maker->runAction(record("maker"));
    maker->runAction(Sequence::create(DelayTime::create(0.03f), CallFunc::create([this, doomed, &record] {
                                          Node* fresh = SameSlotNode::create();
                                          // A failed assertion here leaves only the call-back, not
                                          // the test; the fresh node is then never added, and the
                                          // final check fails as well.
                                          ASSERT_EQ(fresh, doomed); // the freed node's very address
                                          scene->addChild(fresh);
                                          fresh->runAction(record("fresh"));
                                      })));
    run(2);
    // Only the third frame is judged, the first full one with the fresh node present. Had it taken
    // over the freed node's place, "fresh" would come before "maker".
    order.clear();
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"maker", "fresh"}));
}

TEST_F(ActionTest, ACallBackThatStopsItsOwnSequenceIsSafe) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create(CallFunc::create([&, node] {
                                         ++calls;
                                         node->stopAllActions();
                                     }),
                                     CallFunc::create([&] { calls += 10; })));
    run(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The test leaves open whether the rest of the stopped sequence still runs in that frame, so
    // it asks only that the first call-back ran.
    EXPECT_GE(calls, 1);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* a = MoveBy::create(1.0f, {10, 0});
    a->setTag(99);
    node->runAction(a);
    Action* b = ScaleTo::create(1.0f, 2.0f);
    b->setTag(99);
    node->runAction(b);
    Action* c = FadeOut::create(1.0f);
    c->setTag(5);
    node->runAction(c);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(99), a);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // Stops only one action with the tag, the one added first, so the search then finds the
    // second.
    node->stopActionByTag(99);
    EXPECT_EQ(node->getActionByTag(99), b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(99);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(c);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AFinishedActionNoLongerCounts) {
    Node* node = addNode();
    node->runAction(CallFunc::create([] {}));
    // An action counts from runAction on, before any frame; an instant one is gone after its first
    // step.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    run(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ClonesRunOnTheirOwn) {
    Node* a = addNode();
    Node* b = addNode();
    auto* original = Sequence::create(MoveBy::create(0.25f, {10, 0}), ScaleTo::create(0.25f, 2.0f));
    original->setTag(3);
    // Cloned before the original runs. Each must then keep its own target and progress, so both
    // nodes make the full move in the same 30 frames.
    auto* copy = original->clone();
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    a->runAction(original);
    b->runAction(copy);
    run(30);
    EXPECT_EQ(a->getPositionX(), 10.0f);
    EXPECT_EQ(b->getPositionX(), 10.0f);
    EXPECT_EQ(b->getScale(), 2.0f);
}

TEST_F(ActionTest, ASequenceInsideAnEaseStillRunsEveryCallBackOnce) {
    Node* node = addNode();
    int first = 0, last = 0;
    // The eased value passes 1 long before the time is up: in the third frame, a tenth of the way,
    // it is 1.25. It then falls below 1 and rises again, crossing the end of the sequence more
    // than once.
    node->runAction(EaseElasticOut::create(Sequence::create(CallFunc::create([&] { ++first; }),
                                                            MoveBy::create(0.5f, {10, 0}),
                                                            CallFunc::create([&] { ++last; })),
                                           0.3f));
    run(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1); // the overshoot reaches the end early; it does not run the end twice
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnAndRepeatOfInstantActionsActAtOnce) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Spawn::create(CallFunc::create([&] { ++calls; }), Hide::create()));
    node->runAction(Repeat::create(CallFunc::create([&] { calls += 10; }), 3));
    run(1);
    // One call from the spawn and three of 10 from the repeat, all in a single frame: 1 + 3 * 10 =
    // 31.
    EXPECT_EQ(calls, 31);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TheStartButtonsPulseForever) {
    // The title screen's buttons: for ever, scale to 1.1 over 1 s and back to 1.0 over 1 s.
    Node* node = addNode();
    node->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.1f), ScaleTo::create(1.0f, 1.0f))));
    run(60);
    EXPECT_NEAR(node->getScale(), 1.1f, 1e-5);
    run(60);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-5);
    // 600 frames are five whole rounds of 2 s, so the scale is back at 1.0. The wider tolerance
    // leaves room for rounding over many rounds.
    run(600);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-4);
    // Half a second into the growing half: 1.0 + 0.1 / 2 = 1.05.
    run(30);
    EXPECT_NEAR(node->getScale(), 1.05f, 1e-3);
}
