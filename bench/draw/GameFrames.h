#pragma once

#include "FrameDriver.h"
#include "RunSession.h"

#include <filesystem>
#include <memory>
#include <string>

// The game started headless at 1080 × 1920 on the placeholder pack and played by a script to a state
// worth drawing; it stays there until this goes. Script points are given in the 768 × 1024 window the
// demo script was written for and are scaled to the frame.
class GameFrames {
  public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    explicit GameFrames(const std::string& script);
    ~GameFrames();
    GameFrames(const GameFrames&) = delete;
    GameFrames& operator=(const GameFrames&) = delete;

    // Empty when the game reached the state, else what went wrong.
    const std::string& error() const { return _error; }
    // One more frame of game time (actions, particles, paint ticks), not drawn.
    void advance() { _frames.advanceFrame(); }

  private:
    std::filesystem::path _output;
    std::unique_ptr<RunSession> _session;
    HeadlessFrames _frames;
    std::string _error;
};
