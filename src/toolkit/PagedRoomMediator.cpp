/*
 * Drives a touch from finger down to release for a room whose tools lie on pages. onTouchBegan
 * asks its candidates in a fixed order, and the first to take the touch ends the search; a strip,
 * frame, or tapped-only or locked tool becomes the click target. When the hold timer fires on an
 * unmoved finger, that target also becomes the drop target and the drag begins. While either
 * target is set a new touch is refused, so both must be cleared before the next one can start.
 */
#include "toolkit/PagedRoomMediator.h"

#include "engine/events/Touch.h"
#include "toolkit/GameOther.h"
#include "toolkit/PageStrip.h"
#include "toolkit/RoomHost.h"

#include <cmath>

using namespace engine;

void PagedRoomMediator::initPages(Node* strip, int pageCount, Node* dots, PageStrip::DotSpacing spacing) {
    setPageMaxNum(pageCount);
    // A single page has no intro and no dots. Touches are switched on by the intro's end, so for
    // such a room this call does not switch them on.
    if (getPageMaxNum() == 1)
        return;
    PageStrip::runIntro(strip, pageCount, [this] { _isTouchEnabled = true; });
    _pageIndex = 0;
    _pageDots = dots;
    addChild(_pageDots);
    PageStrip::buildDots(_pageDots, getPageMaxNum(), spacing);
    decodePageFlag();
}

void PagedRoomMediator::decodePageFlag() {
    if (getPageMaxNum() != 1 && _pageDots)
        PageStrip::colourDots(_pageDots, _pageIndex);
}

void PagedRoomMediator::onTouchEnded(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
}

void PagedRoomMediator::onTouchCancelled(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
}

bool PagedRoomMediator::onTouchBegan(Touch* touch, Event*) {
    if (!takeTouch(touch))
        return false;
    // Refused stops here, before the menu is asked; Offered lets the menu try first and meets the
    // same check just after it.
    if (_menuWhileOff == MenuWhileTouchesOff::Refused && !_isTouchEnabled)
        return false;
    if (offerToMenu(touch))
        return true;
    if (!_isTouchEnabled)
        return false;
    if (touchAbovePages(touch))
        return true;
    Node* strip = pageStrip();
    if (!strip)
        return false;
    Vec2 location = touch->getLocation();
    if (touchStrip(strip, location))
        return true;
    if (Node* tool = LiftGesture::touchedTool(strip, location))
        return touchTool(tool);
    return touchFrameOrMenu(pagesFrame(), touch);
}

// The order matters: a tapped-only tool is accepted whatever its lock or name, and a locked one
// before the underscore test. An empty name passes that test, since name[0] is then the
// terminating zero.
bool PagedRoomMediator::touchTool(Node* tool) {
    const std::string& name = tool->getName();
    if (isTappedOnly(name)) {
        setClickTargetNode(tool);
        return true;
    }
    if (GameOther::isRewardLock(tool)) {
        // No hold timer: a locked tool is never lifted by holding it.
        _hasMoved = false;
        setClickTargetNode(tool);
        return true;
    }
    if (name[0] == '_')
        return false;
    return touchOwnTool(tool);
}

bool PagedRoomMediator::takeTouch(Touch* touch) {
    // A touch refused because an earlier one is still being handled must not replace the touch the
    // hold timer will read.
    if (getClickTargetNode() || getDropTargetNode())
        return false;
    _touch = touch;
    // All three points start together, so the first swipe step is measured from where the finger
    // went down.
    _beginPoint = _lastMovePoint = _movePoint = touch->getLocation();
    return true;
}

bool PagedRoomMediator::offerToMenu(Touch* touch) {
    // The menu shows a previous-room or next-room button exactly when the scene's flag asks for it.
    RoomHost& host = RoomHost::get();
    MenuLayer* menu = host.menuLayer();
    return menu && host.menuButton(menu, touch, false, host.showsPrevButton(), host.showsNextButton());
}

bool PagedRoomMediator::touchStrip(Node* strip, const Vec2& location) {
    // A strip named "noclick" is never a target itself, which lets the touch go on to the tools
    // lying on it.
    if (strip->getName() == "noclick" || !GameOther::getIsClickNode(strip, location))
        return false;
    setClickTargetNode(strip);
    decodeTouch();
    return true;
}

bool PagedRoomMediator::touchFrameOrMenu(Node* frame, Touch* touch) {
    if (GameOther::getIsClickNode(frame, touch->getLocation())) {
        setClickTargetNode(frame);
        return true;
    }
    setMenuLayerTouch(RoomHost::get().menuLayer(), touch);
    return false;
}

// Needs a click target already set, as its name is read without a null check.
void PagedRoomMediator::decodeTouch() {
    if (getClickTargetNode()->getName() == LiftGesture::FRAME)
        return;
    _hasMoved = false;
    LiftGesture::armHoldTimer(this, [this] { decodeTouchTimer(LiftGesture::HOLD_SECONDS); });
}

void PagedRoomMediator::decodeTouchTimer(float) {
    // Disarmed before the tests, so the timer fires once per touch even when nothing is lifted.
    LiftGesture::disarmHoldTimer(this);
    if (_hasMoved || !getClickTargetNode() || !_touch)
        return;
    pickUpClickTarget(_touch.get());
    decodePage(_touch->getLocation().x > _beginPoint.x);
}

void PagedRoomMediator::pickUpClickTarget(Touch* touch) {
    // The drop target is set first because the next call reads it; the click target stays set too.
    setDropTargetNode(getClickTargetNode());
    decodeYingZi(getDropTargetNode(), false);
    onBegin(touch);
}

Node* PagedRoomMediator::decodeYingZi(Node* node, bool visible) {
    return LiftGesture::shadowOf(node, visible);
}

void PagedRoomMediator::onEndYingzi(Node* node) {
    if (node)
        node->setVisible(true);
}

void PagedRoomMediator::swipePages(Node* strip, int pageCount, const Vec2& location, float deadZone) {
    _movePoint = location;
    // The dead zone is measured from the touch-down point, the step from the last move. With a
    // dead zone of 10, going from 400 to 406 moves nothing; going on to 414 swipes by 8, not 14,
    // before scaling, so the strip does not jump.
    if (std::fabs(location.x - _beginPoint.x) > deadZone) {
        Node* girl = getReaderUINode();
        PageStrip::swipe(strip, pageCount, _movePoint.x - _lastMovePoint.x, girl ? girl->getScale() : 1.0f);
    }
    _lastMovePoint = location;
}

void PagedRoomMediator::endWithShadowBack(Node* tool, bool keepsShadow) {
    if (!keepsShadow) {
        Node* shadow = decodeYingZi(tool, false);
        LiftGesture::afterFlyBack(shadow, [this, shadow] { onEndYingzi(shadow); });
    }
    // Cleared at once, without waiting for the shadow's return.
    setClickTargetNode(nullptr);
}
