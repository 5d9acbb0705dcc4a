/*
 * Checks the GameOther helpers that compute rather than show: window scales, hit tests,
 * accumulated scale, name look-up and the plist name, along with the fade from grey to white. Most
 * tests run a table of cases against a small parent and box that belong to no scene, and call
 * SetUp again for each case that alters them. Only the fade needs a running scene, since it works
 * through actions that the director steps. The hit tests use points on and just beyond the edges,
 * so they pin down which borders count as inside.
 */
#include "toolkit/GameOther.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Handed to the case tables' arrange functions, which capture nothing and so cannot reach the
// fixture's own members.
struct Stage {
    Node* parent;
    Node* box;
};

class GameOtherGeometryTest : public ::testing::Test {
  protected:
    // The window size is put back because the scale test changes it on the director, which the
    // tests share.
    void TearDown() override {
        Director::getInstance().setWinSize({768, 1024});
        Director::getInstance().reset();
    }

    // parent at (100, 100) holding a 50 × 40 box whose lower-left corner is at world (110, 120).
    void SetUp() override {
        // Builds new nodes on every call, since the table tests call SetUp again to undo what the
        // previous case did to the box or its parent.
        parent = Node::create();
        parent->setPosition(100, 100);
        box = Node::create();
        box->setContentSize({50, 40});
        box->setPosition(10, 20);
        parent->addChild(box);
        stage = {parent, box};
    }

    // Plain pointers without a reference of their own. The one test here that steps the director
    // uses other nodes, which its scene holds.
    Node* parent = nullptr;
    Node* box = nullptr;
    Stage stage{};
};

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

} // namespace

TEST_F(GameOtherGeometryTest, WindowScalesAgainstTheDesign) {
    // The factors are the window's width over 768 and its height over 1024; big is the larger and
    // small the smaller. For 720 × 1280 they are 0.9375 and 1.25. The chosen sizes all give values
    // a float holds exactly, so plain equality works.
    struct Case {
        Size window;
        float big, small, width;
    } cases[] = {
        {{768, 1024}, 1, 1, 1},
        {{1536, 2048}, 2, 2, 2},
        {{720, 1280}, 1.25f, 0.9375f, 0.9375f},
        {{1080, 1920}, 1.875f, 1.40625f, 1.40625f},
        {{1536, 768}, 2, 0.75f, 2}, // landscape: the width is the larger factor
    };
    for (const Case& c : cases) {
        Director::getInstance().setWinSize(c.window);
        EXPECT_EQ(GameOther::getWindowBigScale(), c.big) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(GameOther::getWindowSmallScale(), c.small) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(GameOther::getWindwoWidthScale(), c.width) << c.window.width << "x" << c.window.height;
    }
}

TEST_F(GameOtherGeometryTest, ClickNodeHitsTheBoxOfAShownNodeWithAVisibleParent) {
    struct Case {
        const char* what;
        // Null leaves the stage as SetUp built it. The box turns and scales about its lower-left
        // corner: doubled, it spans x 110..210 and y 120..200; turned by 90 it spans x 110..150
        // and y 70..120, which holds (125, 90). Without its parent it lies at (10, 20), so (30,
        // 40) is within its bounds and only the missing parent makes it a miss.
        std::function<void(Stage&)> arrange;
        Vec2 point;
        bool hit;
    } cases[] = {
        {"inside", nullptr, {130, 140}, true},
        {"lower-left corner", nullptr, {110, 120}, true},
        {"on the right edge", nullptr, {160, 140}, true},
        {"on the top edge", nullptr, {130, 160}, true},
        {"just right of the box", nullptr, {160.5f, 140}, false},
        {"just below the box", nullptr, {130, 119.5f}, false},
        {"scaled box reaches further", [](Stage& s) { s.box->setScale(2); }, {205, 175}, true},
        {"rotated a quarter turn clockwise", [](Stage& s) { s.box->setRotation(90); }, {125, 90}, true},
        {"opacity 0", [](Stage& s) { s.box->setOpacity(0); }, {130, 140}, false},
        {"opacity 1", [](Stage& s) { s.box->setOpacity(1); }, {130, 140}, true},
        {"hidden", [](Stage& s) { s.box->setVisible(false); }, {130, 140}, false},
        {"parent hidden", [](Stage& s) { s.parent->setVisible(false); }, {130, 140}, false},
        {"transparent parent does not matter", [](Stage& s) { s.parent->setOpacity(0); }, {130, 140}, true},
        {"no parent", [](Stage& s) { s.box->removeFromParentAndCleanup(false); }, {30, 40}, false},
    };
    for (const Case& c : cases) {
        // Starts each case from fresh nodes; otherwise a hidden or detached box would carry over
        // into the next one.
        SetUp();
        if (c.arrange)
            c.arrange(stage);
        EXPECT_EQ(GameOther::getIsClickNode(box, c.point), c.hit) << c.what;
    }
    EXPECT_FALSE(GameOther::getIsClickNode(nullptr, {0, 0}));
}

TEST_F(GameOtherGeometryTest, NodeScaledToNothingIsNeverHit) {
    // (20, 20) lies in the box only if a flat transform were taken as no transform at all.
    for (bool flattenParent : {false, true}) {
        SetUp();
        // With both nodes at the origin the unflattened box covers (0, 0) to (50, 40), so an
        // identity transform would wrongly report a hit at (20, 20).
        parent->setPosition(0, 0);
        box->setPosition(0, 0);
        (flattenParent ? parent : box)->setScaleY(0);
        EXPECT_FALSE(GameOther::getIsClickNode(box, {20, 20})) << flattenParent;
        // The square reaches from 5 to 35 on both axes, so it also stays clear of the line y = 0
        // onto which the box collapses.
        EXPECT_FALSE(GameOther::getIsClickRectNode(box, {20, 20}, 30, false)) << flattenParent;
    }
}

TEST_F(GameOtherGeometryTest, ClickNodeLooksAtTheParentOnly) {
    Node* grandparent = Node::create();
    grandparent->addChild(parent);
    // The grandparent stays at the origin, so the box keeps its world position and only visibility
    // differs.
    grandparent->setVisible(false);
    EXPECT_TRUE(GameOther::getIsClickNode(box, {130, 140}));
}

TEST_F(GameOtherGeometryTest, ClickRectSquareHalfSizesForEvenAndOddSides) {
    // The box spans x 110..160 and y 120..160 in the world.
    struct Case {
        Vec2 point;
        // An even side reaches half its length each way. An odd side is halved without the
        // fraction to the left and below, and the spare unit goes to the right and above: 31 at x
        // 94 spans 79 to 110 and touches the box, while 30 stops at 109.
        int size;
        bool hit;
    } cases[] = {
        {{95, 140}, 30, true}, // 15 left of the left edge: the square's edge touches it
        {{94.5f, 140}, 30, false},
        {{175, 140}, 30, true}, // 15 right of the right edge
        {{175.5f, 140}, 30, false},
        {{94, 140}, 31, true}, // odd side: reaches 16 to the right of the point
                               // ...
        {{94, 140}, 30, false},
        {{175, 140}, 31, true}, // ... and 15 to the left
        {{176, 140}, 31, false},
        {{130, 104}, 31, true}, // 16 above the point
        {{130, 104}, 30, false},
        {{130, 175}, 31, true}, // 15 below
        {{130, 176}, 31, false},
        {{130, 140}, 0, true},
        {{161, 140}, 0, false},
        {{161, 140}, 1, false}, // side 1 has half 0: the square spans the point and one unit right
        {{159.5f, 140}, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameOther::getIsClickRectNode(box, c.point, c.size, false), c.hit)
            << "(" << c.point.x << ", " << c.point.y << ") size " << c.size;
}

TEST_F(GameOtherGeometryTest, ClickRectShownTestCanBeSkipped) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> arrange;
        // A hidden parent does not prevent a hit here even with the test on, unlike in
        // getIsClickNode. A missing parent is a miss whether or not the test is skipped.
        bool hitWithTest, hitSkippingTest;
    } cases[] = {
        {"shown", nullptr, true, true},
        {"hidden", [](Stage& s) { s.box->setVisible(false); }, false, true},
        {"opacity 0", [](Stage& s) { s.box->setOpacity(0); }, false, true},
        {"parent hidden", [](Stage& s) { s.parent->setVisible(false); }, true, true},
        {"no parent", [](Stage& s) { s.box->removeFromParentAndCleanup(false); }, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.arrange)
            c.arrange(stage);
        EXPECT_EQ(GameOther::getIsClickRectNode(box, {130, 140}, 10, false), c.hitWithTest) << c.what;
        EXPECT_EQ(GameOther::getIsClickRectNode(box, {130, 140}, 10, true), c.hitSkippingTest) << c.what;
    }
    EXPECT_FALSE(GameOther::getIsClickRectNode(nullptr, {0, 0}, 10, true));
}

TEST_F(GameOtherGeometryTest, NodeToParentScaleMultipliesEveryAncestorPerAxis) {
    Node* root = Node::create();
    root->addChild(parent);
    box->setScale(0.5f);
    parent->setScale(2);
    // 0.5 × 2 gives 1 on both axes, with the root still at scale 1.
    EXPECT_EQ(GameOther::getNodeToParentScale(box), Vec2(1, 1));

    box->setScale(2, 3);
    parent->setScale(0.5f, 4);
    root->setScale(1.5f, 0.25f);
    // The node's own scale counts as well: x is 2 × 0.5 × 1.5 = 1.5 and y is 3 × 4 × 0.25 = 3.
    EXPECT_EQ(GameOther::getNodeToParentScale(box), Vec2(1.5f, 3));
    EXPECT_EQ(GameOther::getNodeToParentScale(root), Vec2(1.5f, 0.25f));
}

TEST_F(GameOtherGeometryTest, GreyToWhiteTouchesTheNodeAndItsDirectChildren) {
    Scene* scene = Scene::create();
    Director& director = Director::getInstance();
    director.runWithScene(scene);
    // Makes the scene the running one before the item joins it, so that the item's actions advance
    // with the director.
    director.step();
    Node* item = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    grandchild->setColor({1, 2, 3});
    child->addChild(grandchild);
    item->addChild(child);
    scene->addChild(item);

    GameOther::changeGRAYNodeToWhite(item);
    // The grey is set at once, before any frame has passed.
    EXPECT_EQ(item->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(child->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(grandchild->getColor(), Color3B(1, 2, 3));

    for (int frame = 0; frame < 30; ++frame)
        director.step();
    // Halfway the colour lies strictly between the two ends, which tells a gradual fade from a
    // jump to white.
    EXPECT_GT(item->getColor().r, 166);
    EXPECT_LT(item->getColor().r, 255);
    // Brings the total to 62 frames, slightly over a second, so the fade has ended and left no
    // action on the item.
    for (int frame = 0; frame < 32; ++frame)
        director.step();
    EXPECT_EQ(item->getColor(), Color3B::WHITE);
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
    EXPECT_EQ(grandchild->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(GameOtherGeometryTest, PlatformPlistName) {
    EXPECT_EQ(GameOther::getPlatformPlist("penshui"), "penshui_android.plist");
    EXPECT_EQ(GameOther::getPlatformPlist("fenshua"), "fenshua_android.plist");
}

TEST_F(GameOtherGeometryTest, SeekByNameIsDepthFirstPreOrderAndExact) {
    Node* root = named("root");
    Node* first = named("first");
    // Two nodes share the name at different depths: a search level by level would find the shallow
    // one, a depth-first search finds this one.
    Node* deep = named("target");
    Node* shallow = named("target");
    first->addChild(deep);
    root->addChild(first);
    root->addChild(shallow);
    root->addChild(named("Target"));

    EXPECT_EQ(GameOther::seekNodeByName(root, "target"), deep); // the first subtree is searched first
    EXPECT_EQ(GameOther::seekNodeByName(root, "Target"), root->getChildren()[2]);
    EXPECT_EQ(GameOther::seekNodeByName(root, "targe"), nullptr);
    EXPECT_EQ(GameOther::seekNodeByName(root, "target "), nullptr);
    EXPECT_EQ(GameOther::seekNodeByName(nullptr, "target"), nullptr);

    // Gives a child the same name as the root, to show that the starting node is tested before its
    // descendants.
    first->setName("root");
    EXPECT_EQ(GameOther::seekNodeByName(root, "root"), root); // the root wins over a child of its name
    EXPECT_EQ(GameOther::seekNodeByName(first, "target"), deep);
}
