// Reference counting and the per-frame release pool; the two-phase create() factories.
#include "tests/engine/EngineTestSupport.h"

using namespace engine;

namespace {
// Objects count themselves in alive while the tests retain, release and autorelease them, so a
// wrong count shows as an object left over or gone too soon. A new object holds one reference;
// autorelease hands that one to the pool, which gives it up when a frame ends or clear() is
// called. What a parent or a test has retained by then lives on.
class RefPoolTest : public enginetest::EngineTest {};

// Shared by all tests here and not reset between them, so each must bring it back to 0 or the next
// one starts wrong.
int alive = 0;
struct Counted : Ref {
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

// Autoreleases another object from its destructor.
struct Chained : Ref {
    // Puts a new object into the pool while the pool is being emptied.
    ~Chained() override { (new Counted())->autorelease(); }
};

// Its init() refuses, so create() has to dispose of the object itself; destroyed counts that.
struct FailingNode : Node {
    static int destroyed;
    bool init() override { return false; }
    ~FailingNode() override { ++destroyed; }
    static FailingNode* create() { return createAutoreleased<FailingNode>(); }
};
int FailingNode::destroyed = 0;
} // namespace

TEST_F(RefPoolTest, ObjectsStartWithOneReference) {
    auto* object = new Counted();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    object->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(RefPoolTest, ThePoolFreesWhatNobodyRetainedAtTheEndOfTheFrame) {
    runNewScene();
    auto* loose = new Counted();
    loose->autorelease();
    auto* kept = new Counted();
    kept->autorelease();
    // kept now has two references, the pool's and the test's, while loose has only the pool's. The
    // frame's end takes one from each, which frees loose alone.
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(loose));
    EXPECT_EQ(alive, 2);
    steps(1);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(RefPoolTest, AFactoryObjectLivesThroughTheFrameThatMadeIt) {
    runNewScene();
    Node* node = Node::create();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(node));
    // The parent adds its own reference, making two until the frame ends and the pool drops the
    // first.
    director().getRunningScene()->addChild(node);
    steps(1);
    EXPECT_EQ(node->getReferenceCount(), 1u); // the parent's
    EXPECT_FALSE(AutoreleasePool::getInstance().contains(node));
}

TEST_F(RefPoolTest, AnObjectAutoreleasedTwiceIsReleasedTwice) {
    auto* object = new Counted();
    // Two references are needed for two autoreleases: the pool holds the object twice and gives up
    // one reference for each entry.
    object->retain();
    object->autorelease();
    object->autorelease();
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(alive, 0);
}

TEST_F(RefPoolTest, DrainingAlsoFreesWhatDestructorsAutorelease) {
    (new Chained())->autorelease();
    // Freeing Chained adds a Counted to the pool during this call. One clear() must free that too,
    // and not leave it for the next.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(RefPoolTest, AFailedInitDeletesTheObjectAndGivesNull) {
    FailingNode::destroyed = 0;
    // The object is deleted at once and never left in the pool, where it would be released a
    // second time.
    EXPECT_EQ(FailingNode::create(), nullptr);
    EXPECT_EQ(FailingNode::destroyed, 1);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(RefPoolTest, AFreedSceneFreesItsTree) {
    Scene* scene = Scene::create();
    Node* child = Node::create();
    scene->addChild(child);
    child->addChild(Node::create());
    // In neither the pool nor the tree, so it outlives both and needs its own release below.
    auto* counted = new Counted();
    scene->retain();
    // Drops the pool's references: the scene keeps the test's, and the nodes keep those of their
    // parents.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(scene->getReferenceCount(), 1u);
    scene->release(); // frees the scene, its child and grandchild (ASan would see a leak otherwise)
    counted->release();
    EXPECT_EQ(alive, 0);
}
