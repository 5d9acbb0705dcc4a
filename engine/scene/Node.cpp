/*
 * Keeps a tree of nodes and walks it to enter, leave and draw. A parent holds one reference to
 * each child, while the child's link back is a plain pointer, cleared when they part. The child
 * list stays sorted by local z-order, which drawing depends on. Actions, timed calls and listeners
 * are held by the director's managers under the node as target; entering resumes them and exiting
 * pauses them.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::size_t liveNodes = 0;
}

Node::Node() {
    ++liveNodes;
}

std::size_t Node::getLiveCount() {
    return liveNodes;
}

// The scheduler knows this node only by its address and the update call-back captures `this`, so
// its entries must end before the memory goes. A child that is also held elsewhere lives on, hence
// the cleared parent link. Neither onExit nor cleanup runs here.
Node::~Node() {
    --liveNodes;
    Director& director = Director::getInstance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

// --- children ---

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    // Finds the first sibling with a greater z, so an equal z goes in last: z 0 put into -1, 0, 0,
    // 2 lands at index 3. The binary search needs the list sorted already.
    auto at = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->_localZOrder; });
    _children.insert(at, child);
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    // A child that has a parent is ignored, not moved: remove it there first, with cleanup off if
    // its actions and schedules are to survive.
    if (!child || child->_parent)
        return;
    child->retain();
    insertChild(child, localZOrder);
    child->_parent = this;
    if (_running)
        child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Checked before the tag is set, so that a refused child keeps its old one.
    if (!child || child->_parent)
        return;
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent)
        return;
    child->setName(name);
    addChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    // Direct children only, first match in drawing order; INVALID_TAG finds the first untagged
    // child.
    for (Node* child : _children)
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name)
            return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        return;
    // Held while it leaves: its exit or clean-up may remove it again, or drop other references.
    child->retain();
    // Leave first, clean up second: onExit still finds the parent link and the actions in place.
    // With cleanup off these stay paused, and onEnter resumes them if the node is added to a
    // running parent again.
    if (child->_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // Look it up again: onExit may have changed the children, or removed this child already.
    it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        child->_parent = nullptr;
        child->release(); // the parent's reference
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Reads the last child afresh each round, since an exit may change the list.
    while (!_children.empty())
        removeChild(_children.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        return;
    // The parent's reference stays with the child throughout. Even with an unchanged z the child
    // ends up after its equals, which setLocalZOrder avoids by returning early.
    _children.erase(it);
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder)
        return; // the same z keeps the node where it is among its siblings
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _localZOrder = z;
}

// --- transforms ---

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    // translate(position) · rotate(-rotation) · scale(sx, sy) · translate(-anchor × size)
    float radians = _rotation * static_cast<float>(std::numbers::pi) / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    AffineTransform t;
    t.a = _scaleX * c;
    t.b = -_scaleX * s;
    t.c = _scaleY * s;
    t.d = _scaleY * c;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition)
        origin += anchor; // the position names the lower-left corner
    // Chosen so that the anchor lands on origin. Size 100 × 50, anchor (0.5, 0.5), position (200,
    // 100), scale 1, rotation 90: a = 0, b = -1, c = 1, d = 0, anchor (50, 25), so tx = 200 - 25 =
    // 175 and ty = 100 + 50 = 150.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Each ancestor goes on the left, so a point passes through this node's transform first and
    // the root's last. Nothing is cached: each call walks up to the root.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor point instead of the lower-left corner: with anchor (0.5, 0.5) the
    // node's centre is (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // Rotation can make any corner the outermost: a 100 × 50 node turned by 90 degrees gives a box
    // 50 wide and 100 high. Children that stick out are not counted.
    AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({_contentSize.width, 0}),
                             t.apply({0, _contentSize.height}),
                             t.apply({_contentSize.width, _contentSize.height})};
    return boundsOf(corners);
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the walk, so a child added during it is entered by addChild, and the _running
    // check below keeps a child from entering twice. An override must call this version, or the
    // node never counts as running.
    _running = true;
    resumeSchedulerAndActions();
    // Children may change while entering: walk a retained copy.
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->_parent == this && !child->_running)
            child->onEnter();
        child->release();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    _running = false;
    pauseSchedulerAndActions();
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->retain();
    for (Node* child : children) {
        if (child->_parent == this && child->_running)
            child->onExit();
        child->release();
    }
}

void Node::cleanup() {
    // Unlike the pause in onExit this is final: a node added again later has to schedule its work
    // and register its listeners anew.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : _children)
        child->cleanup();
}

void Node::pauseSchedulerAndActions() {
    Director& d = Director::getInstance();
    d.getScheduler().pauseTarget(this);
    d.getActionManager().pauseTarget(this);
    d.getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director& d = Director::getInstance();
    d.getScheduler().resumeTarget(this);
    d.getActionManager().resumeTarget(this);
    d.getEventDispatcher().resumeEventListenersForTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    // Handed over as paused while the node is not running; onEnter resumes it.
    Director::getInstance().getActionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    Director::getInstance().getActionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    Director::getInstance().getActionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- schedules ---

void Node::scheduleUpdate() {
    // The captured `this` holds no reference, so the entry must not outlive the node; cleanup and
    // the destructor end it.
    Director::getInstance().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this, !_running);
}

void Node::unscheduleUpdate() {
    Director::getInstance().getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    Director::getInstance().getScheduler().schedule(std::move(callback), this, interval, repeat, delay,
                                                    !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat of 0 means one call in all; with a delay of 0 it comes at the scheduler's next
    // update.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree, but its actions and schedules are not paused.
    if (!_visible)
        return;
    AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    std::size_t i = 0;
    // Relies on the sorted list: with z -1, 0 and 2 this loop stops at index 1, the node draws
    // itself, and the second loop goes on from there. Only the transform is handed down, not
    // opacity or colour.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i)
        _children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < _children.size(); ++i)
        _children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace engine
