#pragma once

#include "FrameDriver.h"

#include <SDL2/SDL.h>

#include <cstdint>

class DesktopHost;

// Frames in a window: the mouse is the finger, Escape is the back key, 60 frames a second.
class WindowFrames : public FrameDriver {
  public:
    WindowFrames(int windowHeight, const DesktopHost& host);
    bool advanceFrame() override;
    // Plays until the window is closed or the player quits.
    void runInteractive();

  private:
    void handle(const SDL_Event& event);
    void waitForFrameTime();

    int _windowHeight;
    const DesktopHost& _host;
    bool _closed = false;
    bool _mouseDown = false;
    std::uint64_t _nextFrame = 0;
};
