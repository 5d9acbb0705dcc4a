// The mediator base wires a swallowing touch listener and a key listener on entering.
#include "tests/app/AppTestSupport.h"

#include "engine/events/EventDispatcher.h"
#include "toolkit/GameMediator.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {
// Shared by all mediators in a test, so that the order of events between them can be checked.
// SetUp empties it, since it outlives each test.
Names heard;

// Writes each event it gets to heard, together with its name, and answers onTouchBegan with a
// fixed choice, so a test can set up layers that take a touch and layers that let it pass.
class TestMediator : public GameMediator {
  public:
    static TestMediator* create(const std::string& name, bool claims) {
        auto* m = new TestMediator();
        m->setName(name);
        m->_claims = claims;
        // Layer's init is named outright, so an init() overridden further down the class chain is
        // not run. On success the pool holds the only reference, so the mediator must be added to
        // a parent to live on.
        if (m->Layer::init()) {
            m->autorelease();
            return m;
        }
        delete m;
        return nullptr;
    }
    bool onTouchBegan(Touch* touch, Event*) override {
        heard.push_back("began " + _name);
        lastLocation = touch->getLocation();
        // The answer decides who gets the rest of the touch: true brings the moved and ended
        // events here and keeps the touch from layers below, false passes it on.
        return _claims;
    }
    void onTouchMoved(Touch*, Event*) override { heard.push_back("moved " + _name); }
    void onTouchEnded(Touch*, Event*) override { heard.push_back("ended " + _name); }
    void onTouchCancelled(Touch*, Event*) override { heard.push_back("cancelled " + _name); }
    void onKeyPressed(KeyCode code, Event*) override {
        heard.push_back("pressed " + _name + " " + std::to_string(static_cast<int>(code)));
    }
    void onKeyReleased(KeyCode code, Event*) override {
        heard.push_back("released " + _name + " " + std::to_string(static_cast<int>(code)));
    }
    Vec2 lastLocation;

  protected:
    bool _claims = false;
};

// Enters as the logo does: the plain node's enter only, skipping GameMediator::onEnter.
class SkippingMediator : public TestMediator {
  public:
    static SkippingMediator* create(const std::string& name) {
        auto* m = new SkippingMediator();
        m->setName(name);
        m->_claims = true;
        m->Layer::init();
        m->autorelease();
        return m;
    }
    // Node's enter still marks the node as running, but GameMediator::onEnter, where the listeners
    // are registered, never runs.
    void onEnter() override { Node::onEnter(); }
};

class GameMediatorTest : public apptest::AppTest {
  protected:
    Scene* scene = nullptr;
    // The base SetUp has to come first: it prepares the engine that the new scene then runs on.
    void SetUp() override {
        AppTest::SetUp();
        heard.clear();
        scene = runNewScene();
    }
    EventDispatcher& events() { return director().getEventDispatcher(); }
    // A whole touch by one finger: the same id, 1, in all three phases ties the moves and the end
    // to the layer that claimed the start.
    void tap() {
        events().dispatchTouch(TouchPhase::Began, 1, {30, 40});
        events().dispatchTouch(TouchPhase::Moved, 1, {31, 41});
        events().dispatchTouch(TouchPhase::Ended, 1, {31, 41});
    }
};
} // namespace

TEST_F(GameMediatorTest, TheNodeSlotsStartEmptyAndAreAccessors) {
    TestMediator* m = TestMediator::create("m", false);
    EXPECT_EQ(m->getReaderNode(), nullptr);
    EXPECT_EQ(m->getCallBackNode(), nullptr);
    EXPECT_EQ(m->getClickNode(), nullptr);
    Node* n = Node::create();
    m->setReaderNode(n);
    m->setCallBackNode(n);
    m->setClickNode(n);
    EXPECT_EQ(m->getReaderNode(), n);
    EXPECT_EQ(m->getCallBackNode(), n);
    EXPECT_EQ(m->getClickNode(), n);
    // The one reference is the pool's. Since the slots add none, whoever sets a node has to keep
    // it alive for as long as the slot is used.
    EXPECT_EQ(n->getReferenceCount(), 1u); // the slots do not own
}

TEST_F(GameMediatorTest, EnteringRegistersOneTouchAndOneKeyListener) {
    TestMediator* m = TestMediator::create("m", false);
    // Creating a mediator registers nothing; the two listeners appear when it enters the running
    // scene.
    EXPECT_EQ(events().listenerCountFor(m), 0u);
    scene->addChild(m);
    EXPECT_EQ(events().listenerCountFor(m), 2u);
}

TEST_F(GameMediatorTest, AMediatorThatClaimsKeepsTheTouchFromLayersBelow) {
    scene->addChild(TestMediator::create("below", true));
    scene->addChild(TestMediator::create("above", true));
    tap();
    // Both would claim the touch, but the one added later lies on top and is asked first, so
    // "below" does not even see the start.
    EXPECT_EQ(heard, (Names{"began above", "moved above", "ended above"}));
}

TEST_F(GameMediatorTest, AMediatorThatDoesNotClaimLetsTheTouchThrough) {
    scene->addChild(TestMediator::create("below", true));
    scene->addChild(TestMediator::create("above", false));
    tap();
    // "above" hears the start, declines, and gets no further phases; "below" is then asked and
    // receives the rest.
    EXPECT_EQ(heard, (Names{"began above", "began below", "moved below", "ended below"}));
}

TEST_F(GameMediatorTest, TheTopmostIsTheOneDrawnLastEvenWhenAddedFirst) {
    // The drawing order of 10 against 0 outweighs the order of adding, which would have put "back"
    // on top.
    scene->addChild(TestMediator::create("front", true), 10);
    scene->addChild(TestMediator::create("back", true), 0);
    tap();
    EXPECT_EQ(heard, (Names{"began front", "moved front", "ended front"}));
}

TEST_F(GameMediatorTest, TouchesArriveInWorldCoordinates) {
    TestMediator* m = TestMediator::create("m", true);
    // The offset makes the two coordinate systems differ: converted to the mediator's own space,
    // the touch at (30, 40) would read (-70, -60).
    m->setPosition(100, 100);
    scene->addChild(m);
    tap();
    EXPECT_EQ(m->lastLocation, Vec2(30, 40));
}

TEST_F(GameMediatorTest, TheBackKeyReachesOnKeyReleasedWithCode6) {
    scene->addChild(TestMediator::create("m", false));
    // true is the press and false the release. The recorder writes the key as a number, so this
    // also pins the enum value of BACK to 6.
    events().dispatchKey(KeyCode::BACK, true);
    events().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(heard, (Names{"pressed m 6", "released m 6"}));
}

TEST_F(GameMediatorTest, AMediatorThatSkipsTheBaseEnterGetsNoTouchesNorKeys) {
    SkippingMediator* m = SkippingMediator::create("skipper");
    scene->addChild(m);
    // Shows that the silence below comes from the missing listeners and not from a node that never
    // entered.
    EXPECT_TRUE(m->isRunning());
    EXPECT_EQ(events().listenerCountFor(m), 0u);
    tap();
    events().dispatchKey(KeyCode::BACK, false);
    EXPECT_TRUE(heard.empty());
    // A normal mediator below it still hears everything.
    scene->addChild(TestMediator::create("normal", true), -1);
    // The skipper still lies in front of the new mediator, yet without a listener it cannot hold
    // the touch back.
    tap();
    events().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(heard, (Names{"began normal", "moved normal", "ended normal", "released normal 6"}));
}

TEST_F(GameMediatorTest, AMediatorOutOfTheSceneHearsNothing) {
    TestMediator* m = TestMediator::create("m", true);
    scene->addChild(m);
    // Leaving the scene has to silence the listeners as well; m is not used after this line.
    m->removeFromParent();
    tap();
    events().dispatchKey(KeyCode::BACK, false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameMediatorTest, AMediatorInANotYetRunningSceneHearsNothingUntilItRuns) {
    Scene* next = Scene::create();
    next->addChild(TestMediator::create("next", true));
    // The change of scene waits for the next frame, so the first tap still goes to the old, empty
    // scene; after one step the same tap reaches the new mediator.
    director().replaceScene(next);
    tap();
    EXPECT_TRUE(heard.empty());
    steps(1);
    tap();
    EXPECT_EQ(heard, (Names{"began next", "moved next", "ended next"}));
}
