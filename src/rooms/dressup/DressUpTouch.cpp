// The room's touches: the menu first, then the side panel, the category buttons and, in the show
// state, the girl, who follows the finger and turns round when tapped.
#include "engine/events/Touch.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "scenes/HouseIndex.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomHost.h"

#include <cmath>

using namespace engine;

namespace {

// Measured on each axis from where the touch began: a shift of 19 by 19 is still a tap, 20 on
// either axis is not.
constexpr float TAP_RANGE = 20.0f;
// The target taken in onTouchBegan must bear this name, or it is neither dragged nor mirrored.
constexpr const char* GIRL_NODE = "grilNode";

bool isGirl(const Node* node) {
    return node && node->getName() == GIRL_NODE;
}

} // namespace

bool DressUpMediator::onTouchBegan(Touch* touch, Event*) {
    // While a target is held, further touches are refused; touchEnd lets it go.
    if (getClickTargetNode() || getDropTargetNode())
        return false;
    RoomHost& host = RoomHost::get();
    MenuLayer* menu = host.menuLayer();
    if (menu && host.menuButton(menu, touch, false, host.isPrevButton(), host.isNextButton()))
        return true;

    Vec2 location = touch->getLocation();
    // Must come before jiaziMoveOut, which would slide the panel out on a touch inside its own
    // list.
    if (_sidePanel.isIn() && GameOther::getIsClickNode(_sidePanel.listArea(), location))
        return true;
    // Handles the category buttons too while the panel is in and shown, so the button test below
    // serves the other states.
    if (jiaziMoveOut(touch))
        return true;
    _beginPoint = location;

    int kind = -1;
    if (Node* button = buttonAt(location, kind)) {
        // initListContent fails while the panel is moving, and then the button must not look
        // pressed.
        if (initListContent(kind))
            touchDownButton(button);
        return true;
    }

    if (host.houseIndex() != HOUSE_DRESSUP && GameOther::getIsClickNode(body(), location)) {
        Node* girl = getReaderUINode();
        setClickTargetNode(girl);
        // Keeps the grabbed point under the finger: with the node at (300, 200) and a touch at
        // (340, 260) the offset is (40, 60), so a move to (350, 260) puts the node at (310, 200).
        _girlOffset = location - girl->getPosition();
        return true;
    }
    GameDropMediator::setMenuLayerTouch(menu, touch);
    return false;
}

void DressUpMediator::onTouchMoved(Touch* touch, Event*) {
    Node* target = getClickTargetNode();
    if (isGirl(target))
        target->setPosition(touch->getLocation() - _girlOffset);
}

void DressUpMediator::onTouchEnded(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
}

void DressUpMediator::onTouchCancelled(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
}

void DressUpMediator::touchEnd(Touch* touch) {
    Node* target = getClickTargetNode();
    if (!target)
        return;
    Vec2 location = touch->getLocation();
    if (std::fabs(location.x - _beginPoint.x) < TAP_RANGE &&
        std::fabs(location.y - _beginPoint.y) < TAP_RANGE) {
        // Negating the scale mirrors her without changing her size, and a second tap turns her
        // back. Any small drag made during the tap stays.
        if (isGirl(target))
            target->setScaleX(-target->getScaleX());
        GameOther::arrowRemoveFunc();
    }
    // Cleared after drags as well as taps; otherwise onTouchBegan would refuse every later touch.
    setClickTargetNode(nullptr);
}
