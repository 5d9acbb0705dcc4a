/*
 * Feeds the clock made-up nanosecond timestamps and checks how many 1/60 s steps it asks for on
 * each frame. A new or restarted clock gives one step on its first call, and later calls depend on
 * the time since the call before and on what was left over.
 */
#include "engine/scheduler/FixedStepClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using engine::FixedStepClock;

namespace {
constexpr std::int64_t kSecond = 1'000'000'000;

// The steps run over `seconds` of frames at `hertz`, the frame times rounded to whole nanoseconds as
// a host's clock gives them.
int stepsOver(int hertz, int seconds, std::int64_t start = 0) {
    FixedStepClock clock;
    int steps = 0;
    // Both ends are included, so the last frame falls exactly `seconds` after the first: 30 Hz
    // over 10 s makes 301 calls.
    for (std::int64_t frame = 0; frame <= std::int64_t{hertz} * seconds; ++frame)
        steps += clock.stepsFor(start + frame * kSecond / hertz);
    return steps;
}
} // namespace

struct ScreenRate {
    const char* name;
    int hertz;
};

class FixedStepClockRates : public testing::TestWithParam<ScreenRate> {};

// Sixty steps a second whatever the screen's rate, plus the first frame's.
TEST_P(FixedStepClockRates, RunsSixtyStepsASecond) {
    // 10 s x 60 steps + the first frame's 1 = 601; the second check starts at an uneven time and
    // expects 3 x 60 + 1 = 181.
    EXPECT_EQ(stepsOver(GetParam().hertz, 10), 601);
    EXPECT_EQ(stepsOver(GetParam().hertz, 3, 7 * kSecond + 123), 181);
}

INSTANTIATE_TEST_SUITE_P(Screens, FixedStepClockRates,
                         testing::Values(ScreenRate{"At30Hz", 30}, ScreenRate{"At59Hz", 59},
                                         ScreenRate{"At60Hz", 60}, ScreenRate{"At90Hz", 90},
                                         ScreenRate{"At120Hz", 120}, ScreenRate{"At144Hz", 144}),
                         [](const testing::TestParamInfo<ScreenRate>& info) { return info.param.name; });

TEST(FixedStepClock, CarriesWhatIsLeftOfAStep) {
    FixedStepClock clock;
    EXPECT_EQ(clock.stepsFor(0), 1);
    EXPECT_EQ(clock.stepsFor(kSecond / 120), 0);
    // Two half steps add up to one. The last call comes at 4/60 s, 2.5 steps after the one before,
    // and the half still carried makes it 3.
    EXPECT_EQ(clock.stepsFor(2 * kSecond / 120), 1);
    EXPECT_EQ(clock.stepsFor(3 * kSecond / 120), 0);
    EXPECT_EQ(clock.stepsFor(kSecond / 15), 3);
}

TEST(FixedStepClock, AJitteryScreenRunsOneStepAFrame) {
    FixedStepClock clock;
    constexpr std::int64_t millisecond = 1'000'000;
    for (std::int64_t frame = 0; frame < 600; ++frame) {
        // The offsets run 0, +2, -2 ms, so the gaps between frames are about 18.7, 12.7 and 18.7
        // ms, yet each must give one step.
        const std::int64_t jitter = frame % 3 == 0 ? 0 : (frame % 3 == 1 ? 2 : -2) * millisecond;
        ASSERT_EQ(clock.stepsFor(frame * kSecond / 60 + jitter), 1) << "frame " << frame;
    }
}

TEST(FixedStepClock, ALongStallRunsAFewStepsAndLetsTheRestGo) {
    FixedStepClock clock;
    clock.stepsFor(0);
    EXPECT_EQ(clock.stepsFor(5 * kSecond), FixedStepClock::kMaxStepsPerFrame);
    // Five seconds are worth 300 steps; a single step on the next frame shows that the rest were
    // dropped, not saved up.
    EXPECT_EQ(clock.stepsFor(5 * kSecond + kSecond / 60), 1);
}

TEST(FixedStepClock, TimeGoingBackCountsAsNone) {
    FixedStepClock clock;
    clock.stepsFor(10 * kSecond);
    EXPECT_EQ(clock.stepsFor(kSecond), 0);
    // The earlier time becomes the new starting point, so a step is due 1/60 s after it rather
    // than after 10 s.
    EXPECT_EQ(clock.stepsFor(kSecond + kSecond / 60), 1);
}

TEST(FixedStepClock, ExtremeTimesDoNotOverflow) {
    FixedStepClock clock;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    clock.stepsFor(lowest);
    // The distance between these two times does not fit in a signed 64-bit integer, so a plain
    // subtraction would overflow.
    EXPECT_EQ(clock.stepsFor(highest), FixedStepClock::kMaxStepsPerFrame);
    EXPECT_EQ(clock.stepsFor(lowest), 0);
}

TEST(FixedStepClock, ARestartForgetsTheTimeAway) {
    FixedStepClock clock;
    clock.stepsFor(0);
    clock.restart();
    EXPECT_EQ(clock.stepsFor(100 * kSecond), 1);
    EXPECT_EQ(clock.stepsFor(100 * kSecond + kSecond / 30), 2);
}
