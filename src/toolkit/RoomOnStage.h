#pragma once

#include "app/GameStatics.h"

// The static pointer the rest of the game reaches a room through (`Slot`): it points at the room from
// the moment the room says it is on stage until it leaves, never at a room that has ended, and is
// cleared with the game's other statics. A room keeps one of these beside the pointer's definition.
template <typename Room, Room*& Slot> class RoomOnStage {
  public:
    RoomOnStage() : _join(&RoomOnStage::clear) {}

    static void enter(Room* room) { Slot = room; }
    static void leave() { Slot = nullptr; }
    // A room ended still on stage (its scene torn down without an exit; the next scene's room may
    // already hold the slot, and keeps it).
    static void ended(const Room* room) {
        if (Slot == room)
            Slot = nullptr;
    }

  private:
    static void clear() { Slot = nullptr; }

    GameStatics::Join _join;
};
