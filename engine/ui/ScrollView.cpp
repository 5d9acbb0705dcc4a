/*
 * Scrolls by moving a container node inside a fixed view: the container's position is the scroll
 * offset, normally between view size minus scaled content size and 0. It is moved by a finger's
 * drag, by the flick that update carries on after release, and by tagged actions for slides and
 * bounces. Setting an offset or starting an action first stops the flick and both kinds of action,
 * so two movers do not compete. syncContentOffset compares the position with the last one reported
 * and tells the delegate of a change.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The upright world rectangle around the box (0, 0)-size.
Rect boundsInWorld(const AffineTransform& toWorld, const Size& size) {
    // All four corners are needed, since under a rotation any of them can be the lowest or the
    // furthest left.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vec2 low = toWorld.apply(corners[0]);
    Vec2 high = low;
    for (const Vec2& corner : corners) {
        Vec2 p = toWorld.apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize({200, 200}, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    _container = container ? container : Node::create();
    // This reference is the view's own, beside the one from the node tree, and is released in the
    // destructor.
    _container->retain();
    _container->setPosition(0, 0);
    addChild(_container);
    setViewSize(viewSize);
    return true;
}

ScrollView::~ScrollView() {
    if (_container)
        _container->release();
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    Node::setContentSize(size);
}

void ScrollView::setContainerSize(const Size& size) {
    _container->setContentSize(size);
}

const Size& ScrollView::getContainerSize() const {
    return _container->getContentSize();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContainerSize();
    // A view 200 high over content 500 high at scale 1 gives -300, where the content's top meets
    // the view's top. Content smaller than the view gives a positive value, which clampedOffset
    // handles.
    return {_viewSize.width - content.width * _container->getScaleX(),
            _viewSize.height - content.height * _container->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, 0};
}

Vec2 ScrollView::getContentOffset() const {
    return _container->getPosition();
}

// The offset is taken as given, without clamping to the range.
void ScrollView::setContentOffset(const Vec2& offset) {
    _container->stopAllActionsByTag(kSlideActionTag);
    _container->stopAllActionsByTag(kBounceActionTag);
    _decelerating = false;
    _container->setPosition(offset);
    syncContentOffset();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    moveContentTo(offset, duration, kSlideActionTag);
}

void ScrollView::moveContentTo(const Vec2& offset, float duration, int tag) {
    _container->stopAllActionsByTag(kSlideActionTag);
    _container->stopAllActionsByTag(kBounceActionTag);
    _decelerating = false;
    // The closing call reports the final position as soon as the move ends. The tag goes on the
    // whole sequence, which is what isSliding and the stop calls look for.
    Action* move =
        Sequence::create(MoveTo::create(duration, offset), CallFunc::create([this] { syncContentOffset(); }));
    move->setTag(tag);
    _container->runAction(move);
}

bool ScrollView::isSliding() const {
    return _container->getActionByTag(kSlideActionTag) != nullptr;
}

bool ScrollView::isScrolling() const {
    return _decelerating || _container->getNumberOfRunningActions() > 0;
}

Rect ScrollView::getViewRectInWorld() const {
    return boundsInWorld(getNodeToWorldTransform(), _viewSize);
}

bool ScrollView::isInsideView(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _viewSize.width, _viewSize.height).containsPoint(p);
}

bool ScrollView::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // A removal with clean-up took the listener away; one without left it paused for this return.
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    if (dispatcher.listenerCountFor(this) == 0) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    }
    scheduleUpdate();
}

void ScrollView::onExit() {
    // A drag or flick cut off by leaving the scene must not carry on when the view returns.
    _dragging = false;
    _decelerating = false;
    Layer::onExit();
}

Vec2 ScrollView::alongAxis(const Vec2& v) const {
    return _direction == Direction::Horizontal ? Vec2(v.x, 0) : Vec2(0, v.y);
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // For content smaller than the view, low would be above high, which std::clamp does not allow.
    // Taking the smaller of the two shrinks the range to 0: a low of 50 becomes 0.
    return {std::clamp(offset.x, std::min(low.x, high.x), high.x),
            std::clamp(offset.y, std::min(low.y, high.y), high.y)};
}

// Past an end the content follows the finger at a fraction of its travel; without bouncing it stops.
Vec2 ScrollView::withOvershoot(const Vec2& offset) const {
    Vec2 inRange = clampedOffset(offset);
    if (!_bounceable)
        return inRange;
    // With a range of -300 to 0, an offset of -340 becomes -300 - 40 × kOvershootRate.
    return inRange + (offset - inRange) * kOvershootRate;
}

// Stops a bounce and a flick but leaves a requested slide running, which onTouchMoved then allows
// for.
void ScrollView::stopScrolling() {
    _container->stopAllActionsByTag(kBounceActionTag);
    _decelerating = false;
    _velocity = {};
}

// Brings content left out of range back: a short slide.
void ScrollView::settle() {
    Vec2 offset = getContentOffset();
    Vec2 target = clampedOffset(offset);
    if (!(target == offset))
        moveContentTo(target, kBounceDuration, kBounceActionTag);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isRunning() || !isVisibleInTree() || !isInsideView(touch->getLocation()))
        return false;
    syncContentOffset();
    stopScrolling();
    _dragging = true;
    _touchMoved = false;
    // Touches are kept in the view's own space, not the container's, which moves under the finger.
    _touchStart = convertToNodeSpace(touch->getLocation());
    _lastTouch = _touchStart;
    _offsetAtTouch = getContentOffset();
    _lastMoveTime = Director::getInstance().getTotalTime();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!_dragging)
        return;
    Vec2 location = convertToNodeSpace(touch->getLocation());
    Vec2 travel = alongAxis(location - _touchStart);
    if (isSliding()) {
        // The finger takes the content up where the slide leaves it.
        _touchMoved = _touchMoved || travel.length() >= kDragThreshold;
        // The drag starts afresh at each move during a slide. Otherwise the finger's whole travel
        // would be added at once when the slide ends, and the content would jump.
        _touchStart = location;
        _lastTouch = location;
        _offsetAtTouch = getContentOffset();
        _velocity = {};
        _lastMoveTime = Director::getInstance().getTotalTime();
        return;
    }
    // Small jitters do not scroll. Once past the threshold, the flag keeps the drag going even if
    // the finger comes back near its start.
    if (!_touchMoved && travel.length() < kDragThreshold)
        return;
    _touchMoved = true;
    double now = Director::getInstance().getTotalTime();
    // At least one frame's time, so that two moves at the same moment do not divide by zero or
    // give a huge speed.
    double elapsed = std::max(now - _lastMoveTime, Director::getInstance().getAnimationInterval());
    _velocity = alongAxis(location - _lastTouch) / static_cast<float>(elapsed);
    _lastTouch = location;
    _lastMoveTime = now;
    // Worked out from the offset at the start plus the whole travel. Adding steps to the current
    // position would apply the overshoot rate again to content already held back.
    _container->setPosition(withOvershoot(_offsetAtTouch + travel));
    syncContentOffset();
}

void ScrollView::onTouchEnded(Touch*, Event*) {
    if (!_dragging)
        return;
    _dragging = false;
    if (isSliding())
        return;
    double now = Director::getInstance().getTotalTime();
    // The velocity dates from the last move, so a finger that rests before lifting would still
    // fling the content without this check.
    bool heldStill = now - _lastMoveTime > kHeldStillTime;
    Vec2 offset = getContentOffset();
    // Content already past an end is not flung further; it goes to settle, which slides it back.
    if (_touchMoved && !heldStill && _velocity.length() >= kFlickMinSpeed &&
        clampedOffset(offset) == offset) {
        _decelerating = true;
        return;
    }
    _velocity = {};
    settle();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

void ScrollView::update(float dt) {
    if (_decelerating) {
        Vec2 offset = getContentOffset() + _velocity * dt;
        // The exponent makes the slowing independent of frame rate: a step of 1/60 s applies the
        // factor once, a step of 1/30 s twice.
        _velocity = _velocity * std::pow(kDecelerationPerFrame, dt * 60.0f);
        Vec2 inRange = clampedOffset(offset);
        if (!(inRange == offset)) {
            // A flick that runs into an end: with bouncing it overshoots a little and slides back.
            _decelerating = false;
            _container->setPosition(_bounceable ? withOvershoot(offset) : inRange);
            _velocity = {};
            // Without bouncing the content is already in range, so this starts no slide.
            settle();
        } else {
            _container->setPosition(offset);
            if (_velocity.length() < kStopSpeed) {
                _decelerating = false;
                _velocity = {};
            }
        }
    }
    // Actions move the container without telling the view, so checking here reports slides and
    // bounces while they run.
    syncContentOffset();
}

void ScrollView::syncContentOffset() {
    if (_container->getPosition() == _seenOffset)
        return;
    // Stored before the callback, so a delegate that sets the same offset again does not call
    // itself without end.
    _seenOffset = _container->getPosition();
    onContentOffsetChanged();
}

void ScrollView::onContentOffsetChanged() {
    if (_delegate)
        _delegate->scrollViewDidScroll(this);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    syncContentOffset();
    if (!_clipping) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The transform is built from the parent's one passed in, to match what this visit draws. The
    // clip is an upright rectangle, so a turned view shows content out to its bounding box. It
    // must be popped after the children are drawn.
    renderer.pushClip(boundsInWorld(parentToWorld.concat(getNodeToParentTransform()), _viewSize));
    Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}

} // namespace engine
