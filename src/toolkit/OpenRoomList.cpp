#include "toolkit/OpenRoomList.h"

// Each room adds its header below, in this order: makeup, dress-up, magic wand.

namespace OpenRoomList {

// Each room adds one clause, in the order above:
//     if (Room* room = Room::instance) { room->onListClick(picture, num); return; }
void listClick(engine::Sprite*, int) {}

// The magic-wand room adds its clause to each of these.
void pullBegin(engine::Sprite*, engine::Touch*, int) {}
void pullMoved(engine::Sprite*, engine::Touch*, int) {}
void pullEnded(engine::Sprite*, engine::Touch*, int) {}

} // namespace OpenRoomList
