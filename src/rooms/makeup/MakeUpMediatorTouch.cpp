// The room's touch protocol: a touch on the panel becomes a tap, a page swipe or the drag of a tool.
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/makeup/MakeupTools.h"
#include "toolkit/GameOther.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/NameMatch.h"
#include "toolkit/RoomLayout.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace engine;

namespace {

constexpr const char* FRAME = LiftGesture::FRAME;
// Sideways travel that moves nothing yet, so that a slightly wobbly tap does not nudge the pages.
constexpr float SWIPE_DEAD_ZONE = 150.0f;
constexpr float MOVE_JUDGE = 50.0f;

using Handler = void (MakeUpMediator::*)(Touch*);

const std::vector<std::pair<const char*, Handler>>& moveHandlers() {
    static const std::vector<std::pair<const char*, Handler>> handlers = {
        {"eyeliner_pencil", &MakeUpMediator::toolsFuncYanxian},
        {"eyebrow_pencil", &MakeUpMediator::toolsFuncYanmei},
        {"browbrush", &MakeUpMediator::toolsFuncJiemao},
        {"eye_shadow_brush", &MakeUpMediator::toolsFuncYanying},
        {"blush_brush", &MakeUpMediator::toolsFuncSaihong},
        {"lipstick", &MakeUpMediator::toolsFuncChuncai},
    };
    return handlers;
}

using NameMatch::contains;

} // namespace

Node* MakeUpMediator::pageStrip() const {
    return _node;
}

Node* MakeUpMediator::pagesFrame() const {
    return RoomLayout::child(_bottomNode, FRAME, MakeupLayout::PANEL);
}

// The list in the side panel has the touch, or the panel goes out (or one of the tools that open a
// list has it).
bool MakeUpMediator::touchAbovePages(Touch* touch) {
    if (_sidePanel.isIn() && GameOther::getIsClickNode(_sidePanel.listArea(), touch->getLocation()))
        return true;
    return jiaziMoveOut(touch);
}

bool MakeUpMediator::isTappedOnly(const std::string& name) const {
    return MakeupTools::isBoxOrBottle(name);
}

bool MakeUpMediator::touchOwnTool(Node* tool) {
    const std::string& name = tool->getName();
    if ((contains(name, "eye_box") && !contains(name, "_eye_box")) || MakeupTools::isListOpener(name)) {
        setClickTargetNode(tool);
        return true;
    }
    if (contains(name, "eyeliner_pencil"))
        _eyelinerIndex = MakeupTools::numberOf(name, "eyeliner_pencil");
    setClickTargetNode(tool);
    decodeTouch();
    return true;
}

bool MakeUpMediator::moveJudge(Touch* touch) const {
    return std::fabs(touch->getLocation().x - _beginPoint.x) >= MOVE_JUDGE;
}

void MakeUpMediator::onTouchMoved(Touch* touch, Event*) {
    Vec2 location = touch->getLocation();
    if (LiftGesture::hasMovedBothWays(_beginPoint, location))
        _hasMoved = true;

    if (Node* dragged = getDropTargetNode()) {
        if (contains(dragged->getName(), "eyeliner_bottle"))
            return;
        onMove(touch);
        decodeGameEffect(touch);
        return;
    }
    Node* click = getClickTargetNode();
    if (!click)
        return;
    if (LiftGesture::isFlickUp(_beginPoint, location)) {
        if (MakeupTools::isLiftable(click->getName()) && !GameOther::isRewardLock(click)) {
            pickUpClickTarget(touch);
            decodePage(location.x > _beginPoint.x);
        }
        return;
    }
    swipePages(_node, _pageCount, location, SWIPE_DEAD_ZONE);
}

void MakeUpMediator::decodeGameEffect(Touch* touch) {
    const std::string& name = getDropTargetNode()->getName();
    for (const auto& [tool, handler] : moveHandlers())
        if (contains(name, tool)) {
            (this->*handler)(touch);
            return;
        }
}

void MakeUpMediator::touchEnd(Touch* touch) {
    Node* click = getClickTargetNode();
    if (!click)
        return;
    if (!_hasMoved && GameOther::isRewardLock(click) && unlockRewardTool(click))
        return;
    _hasMoved = true;
    Vec2 location = touch->getLocation();
    decodePage(location.x > _beginPoint.x);
    bool tap = LiftGesture::isTap(_beginPoint, location);
    const std::string name = click->getName();
    touchEndFunc(touch, name, -1);
    if (tap) {
        // The grey-to-white flash of a tapped box is no reason to skip its hop; a hop already under
        // way is.
        if (name != FRAME && !LiftGesture::isHopping(click)) {
            onClickToJump(click);
            return;
        }
        GameOther::arrowRemoveFunc();
    }
    endWithShadowBack(click, MakeupTools::keepsShadow(name));
}
