#pragma once

#include "FrameDriver.h"
#include "RunSession.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

// The game started headless at the given size on the placeholder pack, drawn by the chosen renderer, and
// played by a script to a state worth drawing; it stays there until this goes. A touch's point is given
// in the 768 × 1024 design of the layout it aims at, named before it, and is placed as that layout is:
// "face" for the girl's layouts (fitted by the small scale around the window's centre), "panel" for the
// tool strips along the bottom (fitted to the width from the bottom-left). `@NAME` points need neither.
class GameFrames {
  public:
    // What the frames since the last take cost the main thread.
    struct FrameTimes {
        long frames = 0;
        double stepSeconds = 0; // the game's step: input, timers, actions, paint ticks
        double drawSeconds = 0; // the frame's drawing up to the flush
    };

    GameFrames(const std::string& script, RendererChoice renderer, int width, int height);
    ~GameFrames();
    GameFrames(const GameFrames&) = delete;
    GameFrames& operator=(const GameFrames&) = delete;

    // Empty when the game reached the state, else what went wrong.
    const std::string& error() const { return _error; }
    // One more frame of game time (actions, particles, paint ticks), not drawn.
    void advance() { _frames.advanceFrame(); }
    // More of the script (touches and the frames they take), not drawn; false, with the error kept,
    // when it cannot be played.
    bool play(const std::string& script);
    // From now on every frame is a whole frame as on a screen, timed: the step, then the frame drawn
    // up to the flush (the rasteriser's work is waited for after it, untimed).
    void drawAndTimeFrames() { _frames.drawAndTime = true; }
    FrameTimes takeFrameTimes() { return std::exchange(_frames.times, {}); }

  private:
    std::filesystem::path _output;
    std::unique_ptr<RunSession> _session;
    struct TimedFrames : FrameDriver {
        bool advanceFrame() override;
        HeadlessFrames headless;
        bool drawAndTime = false;
        FrameTimes times;
    };
    TimedFrames _frames;
    std::string _error;
};
