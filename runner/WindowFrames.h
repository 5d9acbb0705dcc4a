#pragma once

#include "FrameDriver.h"
#include "LagWatch.h"
#include "engine/base/Geometry.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>

class DesktopHost;
class GameInput;
class HostOverlay;

// Frames in a window: the mouse is the finger, Escape is the back key, 60 frames a second. Each frame
// takes the window's events and the host's call-backs, then steps the game by exactly one frame; when
// the window cannot keep up, real time is let go and the game still moves in whole frames (the session
// script says where).
class WindowFrames : public FrameDriver {
  public:
    // `beforeFrame`, when given, runs as each frame begins (tests push their input events there).
    // The mouse is mapped from `window` (null: a window of the game's size) onto the game as it is shown
    // there, fitted whole.
    WindowFrames(const engine::Size& game, SDL_Window* window, DesktopHost& host, GameInput& input,
                 std::function<void()> beforeFrame = {});
    // The host's overlay steps with the frames and takes the clicks meant for it.
    void setOverlay(HostOverlay* overlay) { _overlay = overlay; }
    bool advanceFrame() override;
    // Plays until the window is closed or the player quits.
    void runInteractive();
    // The run ends: a spell of lag still going is noted, as one that is over is.
    void endRun();

  private:
    void handle(const SDL_Event& event);
    void waitForFrameTime();

    engine::Vec2 toGame(int x, int y) const;

    engine::Size _game;
    SDL_Window* _window;
    DesktopHost& _host;
    GameInput& _input;
    std::function<void()> _beforeFrame;
    HostOverlay* _overlay = nullptr;
    bool _closed = false;
    bool _mouseDown = false;
    bool _backTaken = false;
    std::uint64_t _nextFrame = 0;
    std::uint64_t _framesWaited = 0;
    LagWatch _lag;
};
