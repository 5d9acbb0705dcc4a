#include "scenes/RoomMediators.h"

#include "rooms/magicwand/MagicStick.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/skincare/ButtonMediator.h"
#include "scenes/BareRoomMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"

namespace {

constexpr int ROOM_MEDIATOR_TAG = 100;

// A room without its own tools yet still takes the room mediator's place.
void addBareRoom(GameScene* scene) {
    BareRoomMediator* room = BareRoomMediator::create();
    scene->addChild(room, 0, ROOM_MEDIATOR_TAG);
    room->setReaderUINode(GameMain::currentGirlNode());
}

} // namespace

RoomFlags addRoomMediator(GameScene* scene, int houseIndex, bool isrefresh) {
    switch (houseIndex) {
    case HOUSE_MASK: {
        ButtonMediator* room = ButtonMediator::create();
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
    case HOUSE_DRESSUP:
        addBareRoom(scene);
        return {true, true};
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

void showRoomWillStart(GameScene*) {}
void showRoomDidEnd(GameScene*) {}
void storeStickIndex(int stickIndex) {
    MagicStick::magicStickIndex = stickIndex;
}
void stickRoomWillLeave() {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->decodePrintScreenFace();
}
void makeupRoomWillLeave() {
    if (MakeUpMediator::makeupMediatorInstance)
        MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
}
engine::Node* capturedRoomPart() {
    return MagicStick::magicStickMediatorInstance;
}
