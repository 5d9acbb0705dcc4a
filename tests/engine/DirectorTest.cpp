// The director: frames (input, timers, actions, release pool, drawing, in that order), deferred scene
// replacement with exit-before-enter, slide transitions, start and stop of the frame loop.
#include "tests/engine/EngineTestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/director/TransitionScene.h"
#include "engine/events/EventListener.h"

using namespace engine;
using enginetest::journal;
using enginetest::ProbeScene;
using enginetest::RecordingView;
using Names = std::vector<std::string>;

namespace {
// Drives the director frame by frame with steps and checks, mostly through the shared journal,
// what each frame does and in which order. A scene change only marks the next scene, and the
// following frame carries it out, so tests look at the state both before and after a step. During
// a slide the transition itself is the running scene and moves the outgoing and incoming scenes.
// When its time is up, one more frame hands over to the incoming scene, which is why the frame
// counts below are one higher than the duration alone gives.
class DirectorTest : public enginetest::EngineTest {};

// A Ref that notes its destruction in the journal.
struct Noted : Ref {
    // An object left to the pool alone is destroyed when the pool drains, so this entry marks that
    // moment within the frame.
    ~Noted() override { journal().push_back("pool drained"); }
};

// A view that notes each drawing in the journal.
struct JournalView : RecordingView {
    // Needed because the inherited create would build the base view, which does not note its
    // drawing.
    static JournalView* create() {
        auto* view = new JournalView();
        view->autorelease();
        return view;
    }
    Size getFrameSize() const override { return {768, 1024}; }
    // Called once as drawing starts, so a frame adds a single "draw" however many nodes it shows.
    void beginFrame() override { journal().push_back("draw"); }
};

// A touch listener on `node` that notes its touches in the journal with `name`.
EventListenerTouchOneByOne* noteTouches(Node* node, const std::string& name) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // The name is copied into the handlers, since they are called long after this function has
    // returned. Returning true claims the touch; without that the moved, ended and cancelled
    // handlers would not be called for it.
    l->onTouchBegan = [name](Touch*, Event*) {
        journal().push_back("began " + name);
        return true;
    };
    l->onTouchMoved = [name](Touch*, Event*) { journal().push_back("moved " + name); };
    l->onTouchEnded = [name](Touch*, Event*) { journal().push_back("ended " + name); };
    l->onTouchCancelled = [name](Touch*, Event*) { journal().push_back("cancelled " + name); };
    // Ties the listener to the node, so that it hears touches only while the node's scene is the
    // running one. The transition tests rest on this.
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    return l;
}
} // namespace

TEST_F(DirectorTest, RunWithSceneTakesEffectOnTheNextFrame) {
    ProbeScene* scene = ProbeScene::create("first");
    // Nothing is entered within this call, so a scene can be set up further before its first
    // frame.
    director().runWithScene(scene);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    steps(1);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(journal(), (Names{"enter first"}));
}

TEST_F(DirectorTest, AReplacedSceneStillRunsUntilTheNextFrame) {
    ProbeScene* a = ProbeScene::create("a");
    runScene(a);
    ProbeScene* b = ProbeScene::create("b");
    // Drops the entry of a's own start, so the list below holds the switch alone.
    journal().clear();
    director().replaceScene(b);
    // Until the next frame the old scene is the running one, and it still runs.
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(director().getNextScene(), b);
    EXPECT_TRUE(journal().empty());
    steps(1);
    EXPECT_EQ(director().getRunningScene(), b);
    // Exit, clean-up and destruction of the old scene, all before the new one enters.
    EXPECT_EQ(journal(), (Names{"exit a", "cleanup a", "delete a", "enter b"}));
}

TEST_F(DirectorTest, TheOldSceneKeepsItsActionsUntilTheSwitch) {
    Scene* a = runNewScene();
    int calls = 0;
    // With a delay of 0 one round of the sequence fits into a frame, so calls counts the frames in
    // which this scene's actions ran.
    a->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { ++calls; }))));
    steps(1);
    EXPECT_EQ(calls, 1);
    director().replaceScene(Scene::create());
    EXPECT_EQ(calls, 1);
    // Three frames are run, so an action left behind by the old scene would raise the count.
    steps(3);
    EXPECT_EQ(calls, 1); // the old scene was cleaned up at the start of the next frame
}

TEST_F(DirectorTest, OnlyTheLastReplacementOfAFrameCounts) {
    runNewScene();
    ProbeScene* b = ProbeScene::create("b");
    ProbeScene* c = ProbeScene::create("c");
    director().replaceScene(b);
    // Overwrites the pending scene. Since b was never entered, it must leave no enter entry, and
    // it needs no exit either.
    director().replaceScene(c);
    steps(1);
    EXPECT_EQ(director().getRunningScene(), c);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "enter b"), 0);
}

TEST_F(DirectorTest, AFrameDispatchesInputThenTimersThenActionsThenDrainsThenDraws) {
    director().setOpenGLView(JournalView::create());
    Scene* scene = runNewScene();
    noteTouches(scene, "scene");
    // An interval of 0 means once in each frame.
    scene->schedule([](float) { journal().push_back("timer"); }, 0.0f, "timer");
    scene->runAction(CallFunc::create([] { journal().push_back("action"); }));
    (new Noted())->autorelease();
    // Queued, not dispatched: the touch waits for the input part of the next frame, whereas
    // dispatchTouch would call the listener right here.
    director().getEventDispatcher().queueTouch(TouchPhase::Began, 1, {10, 10});
    // Removes what the frames run so far have noted, such as their "draw" entries.
    journal().clear();
    steps(1);
    EXPECT_EQ(journal(), (Names{"began scene", "timer", "action", "pool drained", "draw"}));
}

TEST_F(DirectorTest, FramesAdvanceTimeByTheFrameInterval) {
    runNewScene();
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    // Starting the scene may already have used frames, so the count is compared with this value
    // and not with 0.
    std::uint64_t frames = director().getFrameCount();
    steps(60);
    EXPECT_EQ(director().getFrameCount(), frames + 60);
    director().setAnimationInterval(1.0 / 30.0);
    float seen = 0;
    // The timer is handed the length of the frame, which after the change is 1/30 s instead of
    // 1/60 s.
    director().getRunningScene()->schedule([&](float dt) { seen = dt; }, 0.0f, "dt");
    steps(1);
    EXPECT_FLOAT_EQ(seen, 1.0f / 30.0f);
}

TEST_F(DirectorTest, AStoppedFrameLoopRunsNothingUntilStarted) {
    Scene* scene = runNewScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.0f, "t");
    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    // These five frames are lost, not saved up: after the restart two steps give 2 ticks, not 7.
    steps(5);
    EXPECT_EQ(ticks, 0);
    director().startAnimation();
    steps(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, SetOpenGLViewTakesTheWindowSizeAndKeepsTheView) {
    auto* view = RecordingView::create({1080, 1920});
    director().setOpenGLView(view);
    EXPECT_EQ(director().getOpenGLView(), view);
    EXPECT_EQ(director().getWinSize(), Size(1080, 1920));
    // Drops the reference from creation. If the director had not taken its own, the view would be
    // gone here.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(view->getReferenceCount(), 1u); // the director holds it
}

// --- slide transitions ---

TEST_F(DirectorTest, SlideInFromTheRightEntersAtTheStartAndExitsAtTheEnd) {
    ProbeScene* out = ProbeScene::create("out");
    runScene(out);
    ProbeScene* in = ProbeScene::create("in");
    journal().clear();
    // 0.5 s at 60 frames a second is 30 frames. The incoming scene goes from 768 to 0, the
    // outgoing one from 0 to -768.
    auto* slide = TransitionSlideInR::create(0.5f, in);
    director().replaceScene(slide);
    EXPECT_EQ(director().getRunningScene(), out);
    // This step both starts the slide and counts as its first frame.
    steps(1);
    // The incoming scene entered as the transition started; the outgoing one still runs.
    EXPECT_EQ(journal(), (Names{"enter in"}));
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(out->isRunning());
    EXPECT_TRUE(in->isRunning());
    // Half way: the incoming scene is half a window in from the right, the outgoing half out left.
    steps(14);
    // 1 + 14 = 15 of 30 frames are done, so each scene has gone half of 768, which is 384.
    EXPECT_NEAR(in->getPositionX(), 384, 0.5);
    EXPECT_NEAR(out->getPositionX(), -384, 0.5);
    EXPECT_EQ(in->getPositionY(), 0);
    journal().clear();
    steps(14); // 29 frames: not yet over
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(out->isRunning());
    steps(1); // 30 frames = 0.5 s: the outgoing scene exits
    // Deletion is not in the list yet: the transition still holds the outgoing scene until the
    // director lets go of the transition itself.
    EXPECT_EQ(journal(), (Names{"exit out", "cleanup out"}));
    EXPECT_EQ(in->getPositionX(), 0);
    // The handover frame. The incoming scene is already running, so it neither exits nor enters
    // again and "delete out" is the only new entry.
    steps(1);
    EXPECT_EQ(director().getRunningScene(), in);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(journal(), (Names{"exit out", "cleanup out", "delete out"}));
    EXPECT_TRUE(in->isRunning());
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
}

TEST_F(DirectorTest, SlideInFromTheLeftMovesTheOtherWay) {
    Scene* out = runNewScene();
    Scene* in = Scene::create();
    // Here the signs are reversed: the incoming scene starts at -768 and the outgoing one ends at
    // 768.
    director().replaceScene(TransitionSlideInL::create(1.0f, in));
    steps(30); // 30 frames of the transition: half way
    EXPECT_NEAR(in->getPositionX(), -384, 0.5);
    EXPECT_NEAR(out->getPositionX(), 384, 0.5);
    // 30 + 31 = 61: the 60 frames of the slide and one for the handover.
    steps(31);
    EXPECT_EQ(director().getRunningScene(), in);
    EXPECT_EQ(in->getPositionX(), 0);
}

TEST_F(DirectorTest, NoTouchesAreDispatchedWhileATransitionRuns) {
    Scene* out = runNewScene();
    Scene* in = Scene::create();
    noteTouches(out, "out");
    noteTouches(in, "in");
    director().replaceScene(TransitionSlideInR::create(0.5f, in));
    // Starts the transition, so that from here on neither listener's scene is the running one.
    steps(1);
    journal().clear();
    EventDispatcher& events = director().getEventDispatcher();
    events.dispatchTouch(TouchPhase::Began, 1, {100, 100});
    events.dispatchTouch(TouchPhase::Moved, 1, {110, 100});
    events.dispatchTouch(TouchPhase::Ended, 1, {110, 100});
    // Nor keys: the scenes on the move are not the running scene.
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode, Event*) { journal().push_back("key in"); };
    events.addEventListenerWithSceneGraphPriority(keys, in);
    events.dispatchKey(KeyCode::BACK, false);
    EXPECT_TRUE(journal().empty());
    // With the step above that makes 32 frames, enough for the 30 of the slide and the handover.
    steps(31);
    ASSERT_EQ(director().getRunningScene(), in);
    // A new finger reaches in only; the listener on out has gone with its scene.
    events.dispatchTouch(TouchPhase::Began, 2, {100, 100});
    EXPECT_EQ(journal(), (Names{"began in"}));
}

TEST_F(DirectorTest, ATouchHeldAcrossATransitionDoesNotBlockLaterTouches) {
    Scene* out = runNewScene();
    noteTouches(out, "out");
    EventDispatcher& events = director().getEventDispatcher();
    // The outgoing scene claims this finger, and it is still down when the slide begins.
    events.dispatchTouch(TouchPhase::Began, 1, {100, 100});
    Scene* in = Scene::create();
    noteTouches(in, "in");
    // 0.25 s is 15 frames, so the 2 + 20 frames run below take it past the handover.
    director().replaceScene(TransitionSlideInR::create(0.25f, in));
    steps(2);
    // The finger is lifted while the scenes slide: nothing hears it ...
    journal().clear();
    // No listener is told, yet the dispatcher must still forget the finger, or it would count as
    // held for good.
    events.dispatchTouch(TouchPhase::Ended, 1, {100, 100});
    steps(20);
    ASSERT_EQ(director().getRunningScene(), in);
    EXPECT_TRUE(journal().empty());
    // ... and the next finger is the one touch, not a second one.
    EXPECT_FALSE(events.hasActiveTouch());
    events.dispatchTouch(TouchPhase::Began, 2, {100, 100});
    EXPECT_EQ(journal(), (Names{"began in"}));
}

TEST_F(DirectorTest, AReplacementDuringATransitionEndsBothScenes) {
    ProbeScene* out = ProbeScene::create("out");
    runScene(out);
    ProbeScene* in = ProbeScene::create("in");
    director().replaceScene(TransitionSlideInR::create(0.5f, in));
    // Five of 30 frames, so both scenes are running when the replacement comes.
    steps(5);
    ProbeScene* other = ProbeScene::create("other");
    director().replaceScene(other);
    journal().clear();
    steps(1);
    EXPECT_EQ(director().getRunningScene(), other);
    // Each end is counted, since the transition and the director both take part in ending the
    // scenes and neither scene may exit or be deleted twice. Which of the two goes first is left
    // open.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "exit out"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "exit in"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete out"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete in"), 1);
    // Last in the list, so both old scenes were finished before the new one entered.
    EXPECT_EQ(journal().back(), "enter other");
}

TEST_F(DirectorTest, ResetEndsTheRunningSceneAndForgetsTheTouch) {
    ProbeScene* scene = ProbeScene::create("s");
    runScene(scene);
    noteTouches(scene, "s");
    director().getEventDispatcher().dispatchTouch(TouchPhase::Began, 1, {1, 1});
    // Without a held touch the check after the reset would prove nothing.
    ASSERT_TRUE(director().getEventDispatcher().hasActiveTouch());
    journal().clear();
    // Works at once, with no frame in between. The exact list also shows that the held touch is
    // dropped without a "cancelled s".
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(journal(), (Names{"exit s", "cleanup s", "delete s"}));
    EXPECT_FALSE(director().getEventDispatcher().hasActiveTouch());
}

TEST_F(DirectorTest, TransitionHooksTellTheScenesWhenTheSlideStartsAndEnds) {
    struct HookScene : Scene {
        std::string name;
        // Neither hook calls the base version; they only leave a note.
        void onExitTransitionDidStart() override { journal().push_back("exit-start " + name); }
        void onEnterTransitionDidFinish() override { journal().push_back("enter-done " + name); }
    };
    auto* out = new HookScene();
    // Made with new, so the init and autorelease steps are done by hand here.
    out->init();
    out->name = "out";
    out->autorelease();
    runScene(out);
    auto* in = new HookScene();
    in->init();
    in->name = "in";
    in->autorelease();
    director().replaceScene(TransitionSlideInR::create(0.1f, in));
    // At the start only the outgoing scene is told; the incoming one hears nothing until its slide
    // is over.
    steps(1);
    EXPECT_EQ(journal(), (Names{"exit-start out"}));
    // 0.1 s is 6 frames, so 1 + 6 = 7 includes the handover.
    steps(6);
    EXPECT_EQ(journal(), (Names{"exit-start out", "enter-done in"}));
}

TEST_F(DirectorTest, ATransitionAsTheFirstSceneSlidesInOverNothing) {
    ProbeScene* in = ProbeScene::create("in");
    // There is no running scene yet, so the slide has no outgoing scene to move, exit or clean up.
    director().runWithScene(TransitionSlideInL::create(0.1f, in));
    steps(1);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(in->isRunning());
    steps(6);
    EXPECT_EQ(director().getRunningScene(), in);
    EXPECT_EQ(in->getPositionX(), 0);
}

TEST_F(DirectorTest, TheIncomingScenesActionsRunDuringTheSlide) {
    runNewScene();
    Scene* in = Scene::create();
    Node* node = Node::create();
    in->addChild(node);
    // 15 units in 0.25 s is one unit in each of 15 frames. The exact 15 below needs the scene to
    // run from the slide's first frame; starting one frame later would give 14.
    node->runAction(MoveBy::create(0.25f, {15, 0}));
    director().replaceScene(TransitionSlideInR::create(0.5f, in));
    steps(15);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(node->getPositionX(), 15.0f);
}

TEST_F(DirectorTest, BothScenesAreDrawnDuringTheSlideOutgoingFirst) {
    auto* view = RecordingView::create({768, 1024});
    director().setOpenGLView(view);
    Scene* out = runNewScene();
    out->addChild(LayerColor::create({1, 0, 0, 255}));
    Scene* in = Scene::create();
    in->addChild(LayerColor::create({2, 0, 0, 255}));
    director().replaceScene(TransitionSlideInR::create(0.5f, in));
    // Half way, with the scenes a window's width apart at -384 and 384, so neither hides the other
    // and both are drawn.
    steps(15);
    ASSERT_EQ(view->renderer.calls.size(), 2u);
    EXPECT_EQ(view->renderer.calls[0].color.r, 1);
    EXPECT_EQ(view->renderer.calls[1].color.r, 2);
    // The incoming scene is drawn half a window to the right.
    EXPECT_NEAR(view->renderer.calls[1].transform.apply({0, 0}).x, 384, 0.5);
    // 15 + 20 = 35 frames is past the handover. The record holds one frame's draws, so the single
    // call means that the outgoing scene is no longer drawn.
    steps(20);
    ASSERT_EQ(view->renderer.calls.size(), 1u);
    EXPECT_EQ(view->renderer.calls[0].color.r, 2);
}
