/*
 * Passes each call straight to the RoomHost installed at that moment and keeps no state; with none
 * installed, the default host's empty methods take the call.
 */
#include "toolkit/OpenRoomList.h"

#include "toolkit/RoomHost.h"

namespace OpenRoomList {

void listClick(engine::Sprite* picture, int num) {
    RoomHost::get().listClick(picture, num);
}
void pullBegin(engine::Sprite* picture, engine::Touch* touch, int num) {
    RoomHost::get().pullBegin(picture, touch, num);
}
void pullMoved(engine::Sprite* picture, engine::Touch* touch, int num) {
    RoomHost::get().pullMoved(picture, touch, num);
}
void pullEnded(engine::Sprite* picture, engine::Touch* touch, int num) {
    RoomHost::get().pullEnded(picture, touch, num);
}

} // namespace OpenRoomList
