// Children, drawing order and lifetime: sorted by z, equal z in the order added; negative z drawn
// before the parent; invisible subtrees draw nothing; enter/exit/clean-up; look-ups by tag and name.
#include "tests/engine/EngineTestSupport.h"

#include "engine/actions/Actions.h"

using namespace engine;
using enginetest::journal;
using enginetest::ProbeNode;
using enginetest::RecordingView;

namespace {
// Builds small trees of named probe nodes, changes them, and compares what results with an exact
// list: the child order read from the parent, the names noted while drawing, or the entries in the
// shared journal. The journal gathers events from the start of a test on, so it is cleared just
// before the step being checked. Tests that expect a deletion empty the release pool first, since
// the pool's reference would otherwise keep the node alive past its removal.
class ChildrenTest : public enginetest::EngineTest {
  protected:
    // All nodes made by probe get a pointer to this one list, so a whole tree writes its names
    // into a single sequence.
    std::vector<std::string> draws;
    ProbeNode* probe(const std::string& name) { return ProbeNode::create(name, &draws); }
    // Reads the stored order without drawing, so a sorting error shows up apart from a drawing
    // error.
    std::vector<std::string> childNames(const Node* node) {
        std::vector<std::string> names;
        for (const Node* child : node->getChildren())
            names.push_back(child->getName());
        return names;
    }
    // Clears the names first, so that draws holds one pass only. The renderer is thrown away, as
    // just the order of the names matters.
    void visit(Node* root) {
        enginetest::RecordingRenderer renderer;
        draws.clear();
        root->visit(renderer, AffineTransform::identity());
    }
};
using Names = std::vector<std::string>;
} // namespace

TEST_F(ChildrenTest, ChildrenAreSortedByZAndEqualZKeepsTheOrderAdded) {
    // The list grows as a, then b a, b a c, d b a c, d b e a c, and last d b e a c f: a newcomer
    // goes behind those with its own z and ahead of any higher one.
    Node* root = probe("root");
    root->addChild(probe("a"), 1);
    root->addChild(probe("b"), 0);
    root->addChild(probe("c"), 1);
    root->addChild(probe("d"), -1);
    root->addChild(probe("e"), 0);
    root->addChild(probe("f"), 1);
    EXPECT_EQ(childNames(root), (Names{"d", "b", "e", "a", "c", "f"}));
    EXPECT_EQ(root->getChildren().back()->getName(), "f");
}

TEST_F(ChildrenTest, NegativeZIsDrawnBeforeTheParentTheRestAfter) {
    Node* root = probe("root");
    Node* mid = probe("mid");
    root->addChild(probe("top"), 2);
    root->addChild(mid, 0);
    root->addChild(probe("under2"), -2);
    root->addChild(probe("under1"), -1);
    root->addChild(probe("zero"), 0);
    // z counts only among siblings: -5 puts this node before mid, not before root or under2, which
    // are drawn earlier.
    mid->addChild(probe("mid-under"), -5);
    mid->addChild(probe("mid-over"), 5);
    visit(root);
    EXPECT_EQ(draws, (Names{"under2", "under1", "root", "mid-under", "mid", "mid-over", "zero", "top"}));
}

TEST_F(ChildrenTest, InvisibleNodesDrawNothingNorTheirSubtree) {
    Node* root = probe("root");
    Node* hidden = probe("hidden");
    // At -1 this child would come before hidden itself, so visibility has to be tested before the
    // negative children are visited.
    hidden->addChild(probe("inside"), -1);
    hidden->addChild(probe("inside2"), 1);
    root->addChild(hidden);
    root->addChild(probe("shown"));
    // Only this node's flag changes. The two children stay visible themselves and vanish because
    // their parent is skipped.
    hidden->setVisible(false);
    visit(root);
    EXPECT_EQ(draws, (Names{"root", "shown"}));
}

TEST_F(ChildrenTest, ReorderingMovesTheChildToTheEndOfItsNewZ) {
    Node* root = probe("root");
    Node* a = probe("a");
    Node* b = probe("b");
    Node* c = probe("c");
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    // From a b c, all at 0, a moves behind both. When c follows to 1 it lands behind a, which got
    // there first.
    a->setLocalZOrder(1);
    EXPECT_EQ(childNames(root), (Names{"b", "c", "a"}));
    c->setLocalZOrder(1);
    EXPECT_EQ(childNames(root), (Names{"b", "a", "c"}));
    // b is already in front, so the order stays as it was and only the stored z shows the change.
    root->reorderChild(b, -3);
    EXPECT_EQ(childNames(root), (Names{"b", "a", "c"}));
    EXPECT_EQ(b->getLocalZOrder(), -3);
}

TEST_F(ChildrenTest, SettingTheSameZKeepsTheChildWhereItIs) {
    Node* root = probe("root");
    Node* a = probe("a");
    root->addChild(a, 1);
    root->addChild(probe("b"), 1);
    // Taking the child out and putting it back at the end of z 1 would give b, a; an unchanged z
    // must leave the list alone.
    a->setLocalZOrder(1);
    EXPECT_EQ(childNames(root), (Names{"a", "b"}));
}

TEST_F(ChildrenTest, AddChildUsesTheChildsOwnZWhenNoneIsGiven) {
    Node* root = probe("root");
    Node* a = probe("a");
    // Set before there is a parent. Were the missing z taken as 0, a would stand before b at 1.
    a->setLocalZOrder(5);
    root->addChild(a);
    root->addChild(probe("b"), 1);
    EXPECT_EQ(childNames(root), (Names{"b", "a"}));
}

TEST_F(ChildrenTest, LookUpsByTagAndNameFindTheFirstInChildOrder) {
    Node* root = probe("root");
    Node* first = Node::create();
    Node* second = Node::create();
    // Both share tag 7, but z 3 puts the first one added behind the second, so the look-up returns
    // second.
    root->addChild(first, 3, 7);
    root->addChild(second, 1, 7);
    EXPECT_EQ(root->getChildByTag(7), second);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    // Adding with a name replaces the "x" the probe was created with.
    root->addChild(probe("x"), 0, std::string("named"));
    EXPECT_EQ(root->getChildByName("named")->getName(), "named");
    EXPECT_EQ(root->getChildByName("nobody"), nullptr);
    // Takes out one match only, so the other node with the same tag is found next.
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), first);
    root->removeChildByName("named");
    EXPECT_EQ(root->getChildByName("named"), nullptr);
}

TEST_F(ChildrenTest, AChildWithAParentIsNotAddedTwiceNorRenamed) {
    Node* a = probe("a");
    Node* b = probe("b");
    Node* child = probe("child");
    a->addChild(child, 0, 5);
    // Refused as a whole: the parent has to be tested before the tag or the name is written, or
    // the child would end up with 9 or "other" while still under a.
    b->addChild(child, 0, 9);
    b->addChild(child, 0, std::string("other"));
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(child->getTag(), 5);
    EXPECT_EQ(child->getName(), "child");
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(ChildrenTest, AddingRetainsAndRemovingReleases) {
    Node* root = probe("root");
    // Keeps root alive when the pool is emptied below; the release at the end gives this reference
    // back.
    root->retain();
    Node* child = probe("child");
    root->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u); // the pool's and the parent's
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    journal().clear();
    // Drops the last reference, so the child is deleted within the call. No exit is noted, because
    // this tree was never running.
    root->removeChild(child);
    EXPECT_EQ(journal(), (Names{"cleanup child", "delete child"}));
    root->release();
}

TEST_F(ChildrenTest, AChildAddedToARunningParentEntersAtOnce) {
    Scene* scene = runNewScene();
    Node* parent = probe("parent");
    // The parent is not running yet, so kid enters only later, along with it and after it.
    parent->addChild(probe("kid"));
    journal().clear();
    scene->addChild(parent);
    EXPECT_EQ(journal(), (Names{"enter parent", "enter kid"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildByName("kid")->isRunning());
    journal().clear();
    parent->addChild(probe("late"));
    EXPECT_EQ(journal(), (Names{"enter late"}));
}

TEST_F(ChildrenTest, RemovalExitsThenCleansUpThenFrees) {
    Scene* scene = runNewScene();
    Node* parent = probe("parent");
    parent->addChild(probe("kid"));
    scene->addChild(parent);
    // Leaves the tree as the only owner; without this the two delete entries would be missing.
    AutoreleasePool::getInstance().clear();
    journal().clear();
    parent->removeFromParent();
    // Each pass covers the whole subtree before the next begins, so kid has left before parent is
    // cleaned up.
    EXPECT_EQ(journal(), (Names{"exit parent", "exit kid", "cleanup parent", "cleanup kid", "delete parent",
                                "delete kid"}));
}

TEST_F(ChildrenTest, RemovalWithCleanupStopsActionsAndSchedules) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    node->retain();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->schedule([](float) {}, 0.1f, "tick");
    // Makes sure the zero below comes from the removal. No frame is run, so the action cannot have
    // ended by itself.
    ASSERT_EQ(node->getNumberOfRunningActions(), 1u);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST_F(ChildrenTest, RemovalWithoutCleanupPausesAndReaddingResumes) {
    Scene* scene = runNewScene();
    Node* node = Node::create();
    node->retain();
    scene->addChild(node);
    // 60 units in 1 s is one unit a frame at 60 frames a second: 30 after 30 frames.
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    steps(30);
    float x = node->getPositionX();
    EXPECT_NEAR(x, 30, 1e-3);
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(10);
    // This check is needed besides the last one: a move that had gone on meanwhile would also end
    // at 60.
    EXPECT_EQ(node->getPositionX(), x); // waits while out of the scene
    scene->addChild(node);
    steps(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    node->release();
}

TEST_F(ChildrenTest, ANodeThatRemovesItselfWhileLeavingIsSafe) {
    // A child whose exit handler takes itself out of its parent a second time.
    struct Leaver : Node {
        void onExit() override {
            // The base handler runs first, so the second removal starts while the scene's own
            // removeChild is still under way.
            Node::onExit();
            removeFromParent();
        }
    };
    Scene* scene = runNewScene();
    auto* leaver = new Leaver();
    leaver->autorelease();
    scene->addChild(leaver);
    // From here the scene's reference is the last one, so the nested removal works on a node that
    // nothing else keeps alive.
    AutoreleasePool::getInstance().clear();
    scene->removeChild(leaver);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ChildrenTest, RemoveAllChildrenExitsAndFreesEach) {
    Scene* scene = runNewScene();
    scene->addChild(probe("a"));
    scene->addChild(probe("b"));
    AutoreleasePool::getInstance().clear();
    journal().clear();
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Counts are used in place of a full list, so the order in which the children leave is not
    // fixed here.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete a"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "delete b"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "exit a"), 1);
}

TEST_F(ChildrenTest, TheDirectorDrawsTheRunningSceneInOrderWithWorldTransforms) {
    auto* view = RecordingView::create({768, 1024});
    director().setOpenGLView(view);
    Scene* scene = runNewScene();
    Layer* layer = Layer::create();
    layer->setPosition(0, 100);
    scene->addChild(layer);
    LayerColor* back = LayerColor::create({10, 0, 0, 255}, 50, 50);
    LayerColor* front = LayerColor::create({20, 0, 0, 255}, 50, 50);
    LayerColor* under = LayerColor::create({30, 0, 0, 255}, 60, 60); // showing beside the others
    // Moved by 5, front reaches 55 while back ends at 50, so the opaque back drawn over it does
    // not hide it completely.
    front->setPosition(5, 5);
    // Added before back at the same z, so front is drawn first in spite of its name: 30, 20, 10.
    layer->addChild(front, 1);
    layer->addChild(back, 1);
    layer->addChild(under, -1);
    steps(1);
    ASSERT_EQ(view->renderer.calls.size(), 3u);
    EXPECT_EQ(view->renderer.calls[0].color.r, 30);
    EXPECT_EQ(view->renderer.calls[1].color.r, 20);
    EXPECT_EQ(view->renderer.calls[2].color.r, 10);
    // The front layer's transform maps its origin to the world.
    const AffineTransform& t = view->renderer.calls[1].transform;
    EXPECT_NEAR(t.apply({0, 0}).x, 5, 1e-3);
    // The layer's 100 and the child's own 5 add up to 105.
    EXPECT_NEAR(t.apply({0, 0}).y, 105, 1e-3);
}
