/*
 * Runs the wand room's life on stage and sorts its touches. Entering loads two layouts, sets the
 * wand floating, finds the drawer's nodes and shows the first head of the chosen wand. A touch
 * that begins is then offered in turn to the open list, the drawer, the category bar, the close
 * button and the room menu. magicStickIndex must be set before entry, because the starting head
 * and the slot group are both looked up by it. The nodes found here are shared with the drawer,
 * list and stone code.
 */
#include "rooms/magicwand/MagicStick.h"

#include "app/ADManager.h"
#include "app/GameSoundManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "rooms/magicwand/WandLayout.h"
#include "rooms/magicwand/WandPictures.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomHost.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomOnStage.h"

using namespace engine;

int MagicStick::magicStickIndex = 1;
MagicStick* MagicStick::magicStickMediatorInstance = nullptr;
static const GameStatics::Join joinMagicStick([] { MagicStick::magicStickIndex = 1; });
static const RoomOnStage<MagicStick, MagicStick::magicStickMediatorInstance> magicStickOnStage;

MagicStick* MagicStick::create() {
    return createAutoreleased<MagicStick>();
}

MagicStick::~MagicStick() {
    magicStickOnStage.ended(this);
}

void MagicStick::onEnter() {
    // A flag left set from an earlier visit would make jiaziMoveIn refuse to open the newly loaded
    // drawer.
    _isDrawerOpen = false;
    onRun();
    GameDropMediator::onEnter();
}

void MagicStick::onExit() {
    magicStickOnStage.leave();
    GameDropMediator::onExit();
}

void MagicStick::onRun() {
    GameSoundManager::getInstance()->playBgSound("bg_mofabang.mp3");
    _wandNode = GameReaderManager::getNodeReaderFile(WandLayout::WAND, "bottom", 2);
    _uiNode = GameReaderManager::getNodeReaderFile(WandLayout::PANEL, "bottom", 2);
    if (!_wandNode || !_uiNode) {
        // The loader has said which layout is missing; the other one, never added, is let go.
        _wandNode = _uiNode = nullptr;
        return;
    }
    addChild(_wandNode);
    addChild(_uiNode);

    // The drift is ten units times the wand's own scale, so at scale 1.5 the wand sinks 15 units
    // and rises 15. The two moves cancel out, which keeps the wand from wandering as they repeat.
    float s = _wandNode->getScale();
    _wandNode->runAction(RepeatForever::create(Sequence::create(MoveBy::create(5.0f, Vec2(0, -10.0f * s)),
                                                                MoveBy::create(5.0f, Vec2(0, 10.0f * s)))));

    _drawerNode = RoomLayout::child(_uiNode, "zhuomian2_mofabang", WandLayout::PANEL);
    _listArea = RoomLayout::listArea(_drawerNode, "quyu2_mofabang", WandLayout::PANEL, Size(690, 130));
    _closeButton = RoomLayout::child(_drawerNode, "x_mofabang", WandLayout::PANEL);
    magicStickOnStage.enter(this);

    Node* body = RoomLayout::child(_wandNode, "mofabang_touming", WandLayout::WAND);
    Node* heads = RoomLayout::child(body, "touwei", WandLayout::WAND);
    if (Node* head =
            RoomLayout::child(heads, WandPictures::headName(magicStickIndex, 1).c_str(), WandLayout::WAND))
        head->setVisible(true);
}

Node* MagicStick::wandBody() const {
    return RoomLayout::child(_wandNode, "mofabang_touming", WandLayout::WAND);
}

// Wand 3 uses the child named "3". The order of the group's children gives the slot numbers used
// for stones: slot 0 is the first child.
Node* MagicStick::zuanGroup() const {
    Node* groups = RoomLayout::child(wandBody(), "zuan", WandLayout::WAND);
    return RoomLayout::child(groups, std::to_string(magicStickIndex).c_str(), WandLayout::WAND);
}

bool MagicStick::onTouchBegan(Touch* touch, Event*) {
    if (_clickTargetNode || _dropTargetNode)
        return false;
    const Vec2 location = touch->getLocation();
    if (_isDrawerOpen && GameOther::getIsClickNode(_listArea, location))
        return true; // the list handles it
    // With the drawer open and the panel visible, this uses up the touch whatever it hits: it
    // changes category, lets an opening slide finish, or starts the closing one.
    if (jiaziMoveOut(touch))
        return true;
    Node* button = nullptr;
    int type = categoryAt(touch, &button);
    // Opening a category does not claim the touch; it still goes on to the close button and the
    // menu.
    if (type >= 0) {
        initListContent(type);
        GameOther::changeGRAYNodeToWhite(button);
    }
    if (GameOther::getIsClickNode(_closeButton, location))
        jiaziMoveOut(touch);

    RoomHost& host = RoomHost::get();
    MenuLayer* menu = host.menuLayer();
    if (menu && host.menuButton(menu, touch, false, host.isPrevButton(), host.isNextButton()))
        return true;
    GameDropMediator::setMenuLayerTouch(menu, touch);
    return false;
}

// The room sets no click target: moves, ends and cancels have nothing of the room's own to do.
void MagicStick::onTouchMoved(Touch*, Event*) {}

void MagicStick::onTouchEnded(Touch* touch, Event*) {
    GameDropMediator::onEnd(touch);
}

void MagicStick::onTouchCancelled(Touch* touch, Event*) {
    GameDropMediator::onEnd(touch);
}

void MagicStick::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}
