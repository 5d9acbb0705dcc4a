#include "toolkit/OpenRoomList.h"

#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/MagicStick.h"
#include "rooms/makeup/MakeUpMediator.h"

namespace OpenRoomList {

// Only the first open room, in the order makeup, dress-up, magic wand, hears the click.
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

// Only the magic-wand room takes items out of its lists.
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
