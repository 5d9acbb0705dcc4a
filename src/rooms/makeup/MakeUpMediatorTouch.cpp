// The room's touch protocol: a touch on the panel becomes a tap, a page swipe or the drag of a tool.
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/makeup/MakeupTools.h"
#include "toolkit/GameOther.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/NameMatch.h"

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

bool MakeUpMediator::onTouchBegan(Touch* touch, Event*) {
    if (!takeTouch(touch))
        return false;
    if (offerToMenu(touch))
        return true;
    if (!_isTouchEnabled)
        return false;
    Vec2 location = touch->getLocation();
    if (_sidePanel.isIn() && GameOther::getIsClickNode(_sidePanel.listArea(), location))
        return true;
    if (jiaziMoveOut(touch))
        return true;
    if (!_node)
        return false;
    if (touchStrip(_node, location))
        return true;

    if (Node* tool = LiftGesture::touchedTool(_node, location)) {
        const std::string& name = tool->getName();
        if (MakeupTools::isBoxOrBottle(name)) {
            setClickTargetNode(tool);
            return true;
        }
        if (GameOther::isRewardLock(tool)) {
            _hasMoved = false;
            setClickTargetNode(tool);
            return true;
        }
        if (name[0] == '_')
            return false;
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

    return touchFrameOrMenu(MakeupLayout::child(_bottomNode, FRAME, MakeupLayout::PANEL), touch);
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
