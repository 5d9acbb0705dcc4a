#include "scenes/RoomMediators.h"

#include "rooms/skincare/ButtonMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"

namespace {
constexpr int ROOM_MEDIATOR_TAG = 100;
}

RoomFlags addRoomMediator(GameScene* scene, int houseIndex, bool isrefresh) {
    switch (houseIndex) {
    case HOUSE_MASK: {
        ButtonMediator* room = ButtonMediator::create();
        room->_isRefresh = isrefresh;
        scene->addChild(room);
        room->setTag(ROOM_MEDIATOR_TAG);
        room->setReaderUINode(GameMain::gameMainInstance->_girlNode);
        return {false, true};
    }
    case HOUSE_MAKEUP:
    case HOUSE_DRESSUP:
        return {true, true};
    case HOUSE_MOFABANG:
        return {true, false};
    default:
        return {false, false};
    }
}

void showRoomWillStart(GameScene*) {}
void showRoomDidEnd(GameScene*) {}
void storeStickIndex(int) {}
void stickRoomWillLeave() {}
void makeupRoomWillLeave() {}
engine::Node* capturedRoomPart() {
    return nullptr;
}
