// Coordinates and transforms: node-to-parent = translate(position) · rotate(-rotation) · scale ·
// translate(-anchor × size), rotation clockwise, layers and scenes placed by their lower-left corner, sprites
// centred.
#include "tests/engine/EngineTestSupport.h"

#include "engine/scene/Sprite.h"

using namespace engine;
using enginetest::near;

namespace {
class TransformTest : public enginetest::EngineTest {};

Node* sizedNode(const Size& size, const Vec2& anchor, const Vec2& position) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}
} // namespace

TEST_F(TransformTest, PlainNodeDefaults) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->getContentSize(), Size(0, 0));
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getRotation(), 0.0f);
}

TEST_F(TransformTest, AnchorIsSubtractedInContentUnits) {
    // A 100 x 50 box anchored at its centre, placed at (200, 300): its corner (0, 0) is at (150, 275).
    Node* node = sizedNode({100, 50}, {0.5f, 0.5f}, {200, 300});
    EXPECT_TRUE(near(node->convertToWorldSpace({0, 0}), {150, 275}));
    EXPECT_TRUE(near(node->convertToWorldSpace({100, 50}), {250, 325}));
    EXPECT_TRUE(near(node->convertToNodeSpace({200, 300}), {50, 25}));
    // The AR variants measure from the anchor.
    EXPECT_TRUE(near(node->convertToNodeSpaceAR({200, 300}), {0, 0}));
    EXPECT_TRUE(near(node->convertToWorldSpaceAR({10, 0}), {210, 300}));
}

TEST_F(TransformTest, ScaleIsAboutTheAnchor) {
    Node* node = sizedNode({100, 50}, {0.5f, 0.5f}, {200, 300});
    node->setScale(2.0f, 3.0f);
    // The anchor stays at the position; the box grows around it.
    EXPECT_TRUE(near(node->convertToWorldSpace({50, 25}), {200, 300}));
    EXPECT_TRUE(near(node->convertToWorldSpace({0, 0}), {100, 225}));
    EXPECT_TRUE(near(node->convertToNodeSpace({100, 225}), {0, 0}));
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 100, 1e-3);
    EXPECT_NEAR(box.origin.y, 225, 1e-3);
    EXPECT_NEAR(box.size.width, 200, 1e-3);
    EXPECT_NEAR(box.size.height, 150, 1e-3);
}

TEST_F(TransformTest, PositiveRotationTurnsClockwise) {
    Node* node = sizedNode({0, 0}, {0, 0}, {100, 100});
    node->setRotation(90.0f);
    // Clockwise by 90 degrees: the local x axis points down, the local y axis points right.
    EXPECT_TRUE(near(node->convertToWorldSpace({10, 0}), {100, 90}));
    EXPECT_TRUE(near(node->convertToWorldSpace({0, 10}), {110, 100}));
    EXPECT_TRUE(near(node->convertToNodeSpace({100, 90}), {10, 0}));
    node->setRotation(-90.0f);
    EXPECT_TRUE(near(node->convertToWorldSpace({10, 0}), {100, 110}));
    node->setRotation(30.0f);
    float c = std::cos(30.0f * 3.14159265f / 180.0f), s = std::sin(30.0f * 3.14159265f / 180.0f);
    EXPECT_TRUE(near(node->convertToWorldSpace({10, 0}), {100 + 10 * c, 100 - 10 * s}));
}

TEST_F(TransformTest, RotationIsAboutTheAnchorAndScaleIsAppliedFirst) {
    // 100 x 20, anchor at the centre, scale x 2, rotated clockwise 90: the local right edge
    // (100, 10) is 100 units right of the anchor before rotation, so 100 units below it after.
    Node* node = sizedNode({100, 20}, {0.5f, 0.5f}, {300, 400});
    node->setScaleX(2.0f);
    node->setRotation(90.0f);
    EXPECT_TRUE(near(node->convertToWorldSpace({50, 10}), {300, 400}));
    EXPECT_TRUE(near(node->convertToWorldSpace({100, 10}), {300, 300}));
    EXPECT_TRUE(near(node->convertToWorldSpace({50, 20}), {310, 400}));
    Vec2 back = node->convertToNodeSpace({300, 300});
    EXPECT_TRUE(near(back, {100, 10}));
}

TEST_F(TransformTest, TransformsComposeUpToTheRoot) {
    Node* parent = sizedNode({200, 200}, {0.5f, 0.5f}, {400, 500});
    parent->setScale(0.5f);
    parent->setRotation(180.0f);
    Node* child = sizedNode({10, 10}, {0, 0}, {20, 40});
    parent->addChild(child);
    // Child's origin is parent-local (20, 40): 80 left and 60 below the parent's anchor (100, 100);
    // halved and turned half a circle that is 40 right and 30 above the parent's position.
    EXPECT_TRUE(near(child->convertToWorldSpace({0, 0}), {440, 530}));
    EXPECT_TRUE(near(child->convertToNodeSpace({440, 530}), {0, 0}));
    // Round trip through an arbitrary point.
    Vec2 world{123.5f, 654.25f};
    EXPECT_TRUE(near(child->convertToWorldSpace(child->convertToNodeSpace(world)), world));
    // The node-to-world transform is the product of the parents'.
    AffineTransform t = parent->getNodeToParentTransform().concat(child->getNodeToParentTransform());
    AffineTransform w = child->getNodeToWorldTransform();
    EXPECT_NEAR(t.a, w.a, 1e-5);
    EXPECT_NEAR(t.tx, w.tx, 1e-3);
    EXPECT_NEAR(t.ty, w.ty, 1e-3);
}

TEST_F(TransformTest, LayersAndScenesArePlacedByTheirLowerLeftCorner) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    layer->setPosition(10, 20);
    EXPECT_TRUE(near(layer->convertToWorldSpace({0, 0}), {10, 20}));
    // The anchor does not move it, even when set.
    layer->setAnchorPoint({1, 1});
    EXPECT_TRUE(near(layer->convertToWorldSpace({0, 0}), {10, 20}));
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(768, 1024));
    EXPECT_TRUE(near(scene->convertToWorldSpace({5, 5}), {5, 5}));
    // A scaled layer still scales about its anchor (the centre), as a mature engine does.
    Layer* scaled = Layer::create();
    scaled->setScale(0.5f);
    EXPECT_TRUE(near(scaled->convertToWorldSpace({384, 512}), {384, 512}));
    EXPECT_TRUE(near(scaled->convertToWorldSpace({0, 0}), {192, 256}));
}

TEST_F(TransformTest, LayersTakeTheWindowSize) {
    director().setWinSize({1080, 1920});
    EXPECT_EQ(Layer::create()->getContentSize(), Size(1080, 1920));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1080, 1920));
    EXPECT_EQ(LayerColor::create({1, 2, 3, 4})->getContentSize(), Size(1080, 1920));
    LayerColor* small = LayerColor::create({1, 2, 3, 4}, 10, 20);
    EXPECT_EQ(small->getContentSize(), Size(10, 20));
    EXPECT_EQ(small->getOpacity(), 4);
    EXPECT_EQ(small->getColor(), (Color3B{1, 2, 3}));
}

TEST_F(TransformTest, SpritesAreCentredAndFlipsLeaveTheTransform) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setContentSize({40, 20});
    sprite->setPosition(100, 100);
    AffineTransform before = sprite->getNodeToParentTransform();
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    AffineTransform after = sprite->getNodeToParentTransform();
    EXPECT_EQ(before.a, after.a);
    EXPECT_EQ(before.d, after.d);
    EXPECT_EQ(before.tx, after.tx);
    EXPECT_EQ(before.ty, after.ty);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_TRUE(near(sprite->convertToWorldSpace({0, 0}), {80, 90}));
}

TEST_F(TransformTest, AffineInverseUndoesTheTransform) {
    AffineTransform t{0.5f, -1.5f, 2.0f, 0.25f, 10.0f, -20.0f};
    AffineTransform inv = t.inverse();
    Vec2 p{3, 7};
    EXPECT_TRUE(near(inv.apply(t.apply(p)), p, 1e-4f));
    EXPECT_TRUE(near(t.concat(inv).apply(p), p, 1e-4f));
    // A singular transform gives the identity rather than infinities.
    AffineTransform flat{0, 0, 0, 0, 1, 1};
    EXPECT_EQ(flat.inverse().a, 1.0f);
}

TEST_F(TransformTest, RectContainsAndIntersectsWithEdges) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(2, 2, 1, 1)));
}

TEST_F(TransformTest, TheBoundingBoxOfATurnedNodeHoldsAllItsCorners) {
    Node* node = sizedNode({100, 50}, {0.5f, 0.5f}, {0, 0});
    node->setRotation(90.0f);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
    EXPECT_NEAR(box.origin.x, -25, 1e-3);
    EXPECT_NEAR(box.origin.y, -50, 1e-3);
    node->setRotation(45.0f);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 150 / std::sqrt(2.0f), 1e-2);
}

TEST_F(TransformTest, ANegativeScaleMirrorsAboutTheAnchor) {
    Node* node = sizedNode({100, 50}, {0.5f, 0.5f}, {200, 200});
    node->setScaleX(-1.0f);
    EXPECT_TRUE(near(node->convertToWorldSpace({0, 0}), {250, 175}));
    EXPECT_TRUE(near(node->convertToNodeSpace({250, 175}), {0, 0}));
}
