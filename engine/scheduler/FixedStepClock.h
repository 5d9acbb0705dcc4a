#pragma once

#include <cstdint>

namespace engine {

// Turns the host's frame times into whole game steps of 1/60 s, so the game runs at the same speed
// on a 30 Hz and a 120 Hz screen and a run stays a sequence of identical steps. Real time is
// summed exactly (in nanoseconds times 60); what is left of a step is carried to the next frame, and
// a step due within a quarter of a step runs early (a screen's frame times jitter).
// After a long stall at most kMaxStepsPerFrame steps run and the rest of the stall is let go: the
// game slows down instead of racing to catch up.
class FixedStepClock {
  public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr int kMaxStepsPerFrame = 4;

    // The steps to run for a frame shown at `frameTimeNanos` (the host's monotonic clock). The first
    // frame after a restart runs one step; a time earlier than the last one counts as no time.
    int stepsFor(std::int64_t frameTimeNanos);
    // Forgets the last frame time (the game was paused: the time away is not played).
    void restart();

  private:
    bool _started = false;
    std::int64_t _lastNanos = 0;
    std::int64_t _carried = 0; // nanoseconds times kStepsPerSecond: within a step of none
};

} // namespace engine
