// The room's touch protocol: a touch on the panel becomes a tap, a page swipe or the drag of a tool.
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/makeup/MakeupTools.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"
#include "toolkit/GameOther.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/PageStrip.h"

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

bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

MenuLayer* sceneMenu() {
    return GameScene::gameScene ? GameScene::gameScene->getMenuLayer() : nullptr;
}

} // namespace

bool MakeUpMediator::onTouchBegan(Touch* touch, Event*) {
    // A touch refused because an earlier one is still being handled must not replace the touch the
    // hold timer will read.
    if (getClickTargetNode() || getDropTargetNode())
        return false;
    _touch = touch;
    Vec2 location = touch->getLocation();
    _beginPoint = _lastMovePoint = _movePoint = location;
    MenuLayer* menu = sceneMenu();
    if (menu && menu->menuButton(touch, false, MenuLayer::_backMenuSprite, MenuLayer::backMenuSprite))
        return true;
    if (!_isTouchEnabled)
        return false;
    if (_isPanelIn && GameOther::getIsClickNode(_listArea, location))
        return true;
    if (jiaziMoveOut(touch))
        return true;
    if (!_node)
        return false;
    if (_node->getName() != "noclick" && GameOther::getIsClickNode(_node, location)) {
        setClickTargetNode(_node);
        decodeTouch();
        return true;
    }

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

    Node* frame = MakeupLayout::child(_bottomNode, FRAME, MakeupLayout::PANEL);
    if (GameOther::getIsClickNode(frame, location)) {
        setClickTargetNode(frame);
        return true;
    }
    setMenuLayerTouch(menu, touch);
    return false;
}

void MakeUpMediator::decodeTouch() {
    if (getClickTargetNode()->getName() == FRAME)
        return;
    _hasMoved = false;
    LiftGesture::armHoldTimer(this, [this] { decodeTouchTimer(LiftGesture::HOLD_SECONDS); });
}

void MakeUpMediator::decodeTouchTimer(float) {
    LiftGesture::disarmHoldTimer(this);
    if (_hasMoved || !getClickTargetNode() || !_touch)
        return;
    pickUpClickTarget(_touch.get());
    decodePage(_touch->getLocation().x > _beginPoint.x);
}

void MakeUpMediator::pickUpClickTarget(Touch* touch) {
    setDropTargetNode(getClickTargetNode());
    decodeYingZi(getDropTargetNode(), false);
    onBegin(touch);
}

bool MakeUpMediator::moveJudge(Touch* touch) const {
    return std::fabs(touch->getLocation().x - _beginPoint.x) >= MOVE_JUDGE;
}

Node* MakeUpMediator::decodeYingZi(Node* node, bool visible) {
    return LiftGesture::shadowOf(node, visible);
}

void MakeUpMediator::onEndYingzi(Node* node) {
    if (node)
        node->setVisible(true);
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
    _movePoint = location;
    if (std::fabs(location.x - _beginPoint.x) > SWIPE_DEAD_ZONE) {
        Node* girl = getReaderUINode();
        PageStrip::swipe(_node, _pageCount, _movePoint.x - _lastMovePoint.x, girl ? girl->getScale() : 1.0f);
    }
    _lastMovePoint = location;
}

void MakeUpMediator::onTouchEnded(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
}

void MakeUpMediator::onTouchCancelled(Touch* touch, Event*) {
    touchEnd(touch);
    onEnd(touch);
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
    if (!MakeupTools::keepsShadow(name)) {
        Node* shadow = decodeYingZi(click, false);
        LiftGesture::afterFlyBack(shadow, [this, shadow] { onEndYingzi(shadow); });
    }
    setClickTargetNode(nullptr);
}
