#pragma once

#include "GameInput.h"

// Advances the game by one frame of 1/60 s. Headless frames take no time; a window's are paced to
// 60 a second and take the person's input.
class FrameDriver {
  public:
    virtual ~FrameDriver() = default;
    // False when the run should end (the window was closed, the player chose to quit, a stop signal).
    virtual bool advanceFrame() = 0;
};

class HeadlessFrames : public FrameDriver {
  public:
    // Frames through the run's input path; without one, through a path of its own (no session script).
    explicit HeadlessFrames(GameInput& input) : _input(input) {}
    HeadlessFrames() : _input(_ownInput) {}
    bool advanceFrame() override;

  private:
    GameInput _ownInput;
    GameInput& _input;
};
