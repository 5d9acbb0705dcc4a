/*
 * Keeps the knowledge of the concrete room classes in one place, so the scene code can work with
 * room numbers and plain functions. addRoomMediator makes the room for a number and adds it to the
 * scene; the other functions reach the live room through its static instance pointer and do
 * nothing when that room is not there.
 */
#include "scenes/RoomMediators.h"

#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/MagicStick.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/skincare/ButtonMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"

namespace {

constexpr int ROOM_MEDIATOR_TAG = 100;

} // namespace

// Each room gets the girl's node and the common tag. The show state has no mediator of its own, so
// HOUSE_SHOW ends in the default case: nothing is added and both flags are false.
RoomFlags addRoomMediator(GameScene* scene, int houseIndex, bool isrefresh) {
    switch (houseIndex) {
    case HOUSE_MASK: {
        ButtonMediator* room = ButtonMediator::create();
        // Set before addChild, so the room already knows about a restart if adding it makes it
        // enter the scene.
        room->_isRefresh = isrefresh;
        scene->addChild(room);
        room->setTag(ROOM_MEDIATOR_TAG);
        room->setReaderUINode(GameMain::currentGirlNode());
        return {false, true};
    }
    case HOUSE_MAKEUP: {
        MakeUpMediator* room = MakeUpMediator::create();
        room->setReaderUINode(GameMain::currentGirlNode());
        room->_isRefresh = isrefresh;
        scene->addChild(room, 0, ROOM_MEDIATOR_TAG);
        return {true, true};
    }
    case HOUSE_DRESSUP: {
        DressUpMediator* room = DressUpMediator::create();
        room->setReaderUINode(GameMain::currentGirlNode());
        scene->addChild(room, 0, ROOM_MEDIATOR_TAG);
        return {true, true};
    }
    case HOUSE_MOFABANG: {
        MagicStick* room = MagicStick::create();
        scene->addChild(room);
        room->setTag(ROOM_MEDIATOR_TAG);
        room->setReaderUINode(GameMain::currentGirlNode());
        return {true, false};
    }
    default:
        return {false, false};
    }
}

// Clears the dress-up controls away for the show: the left panel is hidden at once, then the room
// moves its panel out. showRoomDidEnd makes the left panel visible again.
void showRoomWillStart(GameScene*) {
    DressUpMediator* room = DressUpMediator::dressupMediatorInstance;
    if (!room)
        return;
    if (engine::Node* buttons = room->getLeftPanel())
        buttons->setVisible(false);
    room->panelOutForShow();
}

void showRoomDidEnd(GameScene*) {
    DressUpMediator* room = DressUpMediator::dressupMediatorInstance;
    if (room && room->getLeftPanel())
        room->getLeftPanel()->setVisible(true);
}
// The index is static, so it can be stored before the wand room is created.
void storeStickIndex(int stickIndex) {
    MagicStick::magicStickIndex = stickIndex;
}
// Must run while the wand room still exists, as the work is done by the room itself.
void stickRoomWillLeave() {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->decodePrintScreenFace();
}
void makeupRoomWillLeave() {
    if (MakeUpMediator::makeupMediatorInstance)
        MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
}
// Null outside the wand room, in which case the capture holds just the background and the girl.
engine::Node* capturedRoomPart() {
    return MagicStick::magicStickMediatorInstance;
}
