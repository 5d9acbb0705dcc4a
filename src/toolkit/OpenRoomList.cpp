#include "toolkit/OpenRoomList.h"

// Each room adds its header below, in this order: makeup, dress-up, magic wand.
#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/MagicStick.h"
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
    if (MagicStick* room = MagicStick::magicStickMediatorInstance) {
        room->onListClick(picture, num);
        return;
    }
}

// The magic-wand room adds its clause to each of these.
void pullBegin(engine::Sprite* picture, engine::Touch* touch, int num) {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->onBeginTouch(picture, touch, num);
}
void pullMoved(engine::Sprite* picture, engine::Touch* touch, int num) {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->onMoveTouch(touch, picture, num);
}
void pullEnded(engine::Sprite* picture, engine::Touch* touch, int num) {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->onEndTouch(touch, picture, num);
}

} // namespace OpenRoomList
