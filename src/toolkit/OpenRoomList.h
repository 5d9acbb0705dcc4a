#pragma once

namespace engine {
class Sprite;
class Touch;
} // namespace engine

// Hands a list entry's tap and pull-out drag to the room that is open: the makeup room first, then the
// dress-up room, then the magic-wand room; only the first open one hears it. Outside those rooms
// nothing happens. `picture` is the entry's picture (its child with tag 111), `num` its index.
namespace OpenRoomList {

void listClick(engine::Sprite* picture, int num);
// Only the magic-wand room pulls entries out of its list.
void pullBegin(engine::Sprite* picture, engine::Touch* touch, int num);
void pullMoved(engine::Sprite* picture, engine::Touch* touch, int num);
void pullEnded(engine::Sprite* picture, engine::Touch* touch, int num);

} // namespace OpenRoomList
