/*
 * Gives rooms their window scales, hit tests and node-tree helpers. Hit tests bring a window point
 * into the node's own space, so position, rotation and scale along the parent chain are accounted
 * for, and then compare it with the content size. Nothing is stored between calls.
 */
#include "toolkit/GameOther.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
float widthScale() {
    return Director::getInstance().getWinSize().width / 768.0f;
}
float heightScale() {
    return Director::getInstance().getWinSize().height * 0.0009765625f;
}

// The point in the node's space; nothing when the node is squashed flat (a scale of 0 somewhere up
// its chain), which covers no point of the window.
bool toNodeSpace(Node* node, const Vec2& point, Vec2& out) {
    AffineTransform toWorld = node->getNodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f)
        return false;
    out = toWorld.inverse().apply(point);
    return true;
}

void grayToWhite(Node* node) {
    node->setColor(Color3B::GRAY);
    node->runAction(TintTo::create(1.0f, Color3B::WHITE));
}
} // namespace

// The larger ratio, enough to cover the window: at 1536 × 1536 the ratios are 2.0 and 1.5, so this
// gives 2.0 and getWindowSmallScale gives 1.5.
float GameOther::getWindowBigScale() {
    float w = widthScale();
    float h = heightScale();
    return w > h ? w : h;
}

float GameOther::getWindowSmallScale() {
    float w = widthScale();
    float h = heightScale();
    return w > h ? h : w;
}

float GameOther::getWindwoWidthScale() {
    return widthScale();
}

// Visibility is checked on the node and its direct parent, not further up. A node without a parent
// is never hit; points on the edges count as inside.
bool GameOther::getIsClickNode(Node* node, const Vec2& point) {
    if (!node || !node->isVisible())
        return false;
    Node* parent = node->getParent();
    if (!parent || !parent->isVisible() || node->getOpacity() == 0)
        return false;
    Vec2 p;
    if (!toNodeSpace(node, point, p))
        return false;
    const Size& size = node->getContentSize();
    return p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
}

bool GameOther::getIsClickRectNode(Node* node, const Vec2& point, int size, bool skipShownTest) {
    if (!node)
        return false;
    if (!skipShownTest && (!node->isVisible() || node->getOpacity() == 0))
        return false;
    Vec2 p;
    if (!toNodeSpace(node, point, p))
        return false;
    // Integer division: size 15 gives half 7, so the square runs from 7 below the point to 8 above
    // it, in the node's units and not in window pixels.
    int half = size / 2;
    Rect touch(p.x - static_cast<float>(half), p.y - static_cast<float>(half), static_cast<float>(size),
               static_cast<float>(size));
    const Size& box = node->getContentSize();
    return Rect(0, 0, box.width, box.height).intersectsRect(touch);
}

// Multiplies scale factors only; rotation is ignored. A node at 0.5 under a parent at 2 gives 1.
Vec2 GameOther::getNodeToParentScale(Node* node) {
    if (!node)
        return {1, 1};
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    for (Node* p = node->getParent(); p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    return {sx, sy};
}

void GameOther::changeGRAYNodeToWhite(Node* node) {
    if (!node)
        return;
    grayToWhite(node);
    // Reaches direct children only; deeper descendants keep their colour.
    for (Node* child : node->getChildren())
        grayToWhite(child);
}

std::string GameOther::getPlatformPlist(const char* name) {
    return std::string(name ? name : "") + "_android" + ".plist";
}

// Depth first, the node before its children, so the first match in that order wins when names
// repeat.
Node* GameOther::seekNodeByName(Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (Node* child : root->getChildren())
        if (Node* found = seekNodeByName(child, name))
            return found;
    return nullptr;
}
