#pragma once

// The game's process-wide state: the statics and singletons its classes keep from scene to scene.
// GameStatics::reset() puts all of it back to how a new process starts and lets go of what it holds
// (the star fields, the makeup room's face picture, the photo picture). The game does it when it shuts
// down; scripted runs and tests do it before and after each run.
//
// A class with statics of its own joins with one line in its source file, beside their definitions:
//
//     static const GameStatics::Join joinMyRoom([] { MyRoom::myRoomInstance = nullptr; });
//
// Resets run in the order they joined; each must stand on its own and play no sound.
namespace GameStatics {

void reset();

class Join {
  public:
    explicit Join(void (*resetStatics)());
};

} // namespace GameStatics
