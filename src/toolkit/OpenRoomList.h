#pragma once

namespace engine {
class Sprite;
class Touch;
} // namespace engine

// Hands a list entry's tap and pull-out drag to the room that is open, through the play scene (the
// room table says which rooms take them); outside those rooms nothing happens. `picture` is the entry's
// picture (its child with tag 111), `num` its index.
namespace OpenRoomList {

void listClick(engine::Sprite* picture, int num);
// Only the magic-wand room pulls entries out of its list.
void pullBegin(engine::Sprite* picture, engine::Touch* touch, int num);
void pullMoved(engine::Sprite* picture, engine::Touch* touch, int num);
void pullEnded(engine::Sprite* picture, engine::Touch* touch, int num);

} // namespace OpenRoomList
