#include "scenes/RoomMediators.h"

#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"

RoomFlags addRoomMediator(GameScene*, int houseIndex, bool) {
    switch (houseIndex) {
    case HOUSE_MASK:
        return {false, true};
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
