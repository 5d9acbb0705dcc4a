#include "engine/scheduler/FixedStepClock.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// Past this much real time in one frame, the count would only be clamped anyway: no overflow.
constexpr std::int64_t kLongestFrameNanos = kNanosPerSecond * FixedStepClock::kMaxStepsPerFrame;
// In the carried units one step is kNanosPerSecond. A step that is due within a quarter of a step is run
// now and the time it borrows is paid back: the host's clock rounds to whole nanoseconds and a screen's
// frame times jitter by a millisecond or two, which must not make a 60 Hz screen run 0, 1, 2 steps.
constexpr std::int64_t kEarly = kNanosPerSecond / 4;
} // namespace

int FixedStepClock::stepsFor(std::int64_t frameTimeNanos) {
    if (!_started) {
        _started = true;
        _lastNanos = frameTimeNanos;
        _carried = 0;
        return 1;
    }
    const bool backwards = frameTimeNanos < _lastNanos;
    // In unsigned arithmetic the difference cannot overflow, whatever the host passes.
    const std::uint64_t elapsed =
        backwards ? 0 : static_cast<std::uint64_t>(frameTimeNanos) - static_cast<std::uint64_t>(_lastNanos);
    _lastNanos = frameTimeNanos;
    _carried +=
        static_cast<std::int64_t>(std::min<std::uint64_t>(elapsed, kLongestFrameNanos)) * kStepsPerSecond;
    const std::int64_t steps = (_carried + kEarly) / kNanosPerSecond;
    _carried -= steps * kNanosPerSecond;
    return static_cast<int>(std::min<std::int64_t>(steps, kMaxStepsPerFrame));
}

void FixedStepClock::restart() {
    _started = false;
}

} // namespace engine
