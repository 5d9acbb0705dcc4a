#include "scenes/RoomMediators.h"

#include "scenes/BareRoomMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"

namespace {

// A room without its own tools yet still takes the room mediator's place (tag 100).
void addBareRoom(GameScene* scene) {
    BareRoomMediator* room = BareRoomMediator::create();
    scene->addChild(room, 0, 100);
    room->setReaderUINode(GameMain::gameMainInstance ? GameMain::gameMainInstance->_girlNode : nullptr);
}

} // namespace

RoomFlags addRoomMediator(GameScene* scene, int houseIndex, bool) {
    if (houseIndex != HOUSE_SHOW)
        addBareRoom(scene);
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
