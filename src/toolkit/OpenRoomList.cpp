#include "toolkit/OpenRoomList.h"

// Each room adds its header below, in this order: makeup, dress-up, magic wand.
#include "rooms/dressup/DressUpMediator.h"
#include "rooms/makeup/MakeUpMediator.h"

namespace OpenRoomList {

// Each room adds one clause, in the order above:
//     if (Room* room = Room::instance) { room->onListClick(picture, num); return; }
void listClick(engine::Sprite* picture, int num) {
    if (MakeUpMediator* room = MakeUpMediator::makeupMediatorInstance) {
        room->onListClick(picture, num);
        return;
    }
    if (DressUpMediator* room = DressUpMediator::dressupMediatorInstance) {
        room->onVerticalListClick(picture, num);
        return;
    }
}

// The magic-wand room adds its clause to each of these.
void pullBegin(engine::Sprite*, engine::Touch*, int) {}
void pullMoved(engine::Sprite*, engine::Touch*, int) {}
void pullEnded(engine::Sprite*, engine::Touch*, int) {}

} // namespace OpenRoomList
