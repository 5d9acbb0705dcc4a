/*
 * Checks the generated sounds by measuring their samples. Pitch is found by counting rising zero
 * crossings, one for each cycle, loudness by the highest sample, and fades by the samples at the
 * ends. The sine and cosine in turns are compared with the standard library's.
 */
#include "assets/generator/ToneWriter.h"
#include "assets/generator/TurnMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

TEST(TurnMath, MatchesTheLibrarySineAllRound) {
    // Negative values and values above 1 test the wrap to a single turn; the quarters test the
    // peaks and zeros.
    for (double turns : {-3.7, -0.5, -0.25, -0.1, 0.0, 0.03, 0.125, 0.25, 0.4, 0.5, 0.75, 0.99, 12.3}) {
        EXPECT_NEAR(assetgen::sinTurns(turns), std::sin(turns * 6.283185307179586), 1e-12) << turns;
        EXPECT_NEAR(assetgen::cosTurns(turns), std::cos(turns * 6.283185307179586), 1e-12) << turns;
    }
}

TEST(Tone, HasItsLengthPitchAndLoudnessAndStartsAndEndsQuiet) {
    assetgen::SoundSpec sound{"beep.mp3", "beep.wav", 441, 441, 0.1, 0.5, {}};
    std::vector<std::int16_t> samples = assetgen::synthesizeTone(sound);
    ASSERT_EQ(samples.size(), 2205u);
    // 441 Hz at 22050 samples a second: rising zero crossings every 50 samples, 44 in 0.1 s.
    int rising = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rising += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rising, 44, 1);
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A volume of 0.5 is half of the 16-bit range, 16384.
    EXPECT_NEAR(peak, 16384, 200);
    EXPECT_LT(std::abs(samples.front()), 200);
    EXPECT_LT(std::abs(samples.back()), 200);
}

TEST(Tone, GlidesFromItsFrequencyToItsEndFrequency) {
    assetgen::SoundSpec sound{"up.mp3", "up.wav", 200, 2000, 0.5, 0.5, {}};
    std::vector<std::int16_t> samples = assetgen::synthesizeTone(sound);
    // Cycles in a tenth of the tone: its mean frequency there × 0.05 s.
    auto cycles = [&](int tenth) {
        std::size_t from = samples.size() * tenth / 10, to = samples.size() * (tenth + 1) / 10;
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            n += samples[i - 1] < 0 && samples[i] >= 0;
        return n;
    };
    // Tenth 1 has its middle at 0.15 of the glide: 470 Hz for 0.05 s gives 23.5 cycles. Tenth 8
    // has 1730 Hz and 86.5 cycles.
    EXPECT_NEAR(cycles(1), (200 + 1800 * 0.15) * 0.05, 1.5);
    EXPECT_NEAR(cycles(8), (200 + 1800 * 0.85) * 0.05, 1.5);
}

TEST(Tone, PlaysItsNotesInTurnEachFadedAtItsEnds) {
    assetgen::SoundSpec sound{"tune.mp3", "tune.wav", 0, 0, 0.3, 0.5, {441, 882, 441}};
    std::vector<std::int16_t> samples = assetgen::synthesizeTone(sound);
    ASSERT_EQ(samples.size(), 6615u);
    auto rising = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            n += samples[i - 1] < 0 && samples[i] >= 0;
        return n;
    };
    // The three notes share 0.3 s equally, 2205 samples each, and 882 Hz gives twice the crossings
    // of 441 Hz.
    EXPECT_NEAR(rising(0, 2205), 44, 1);
    EXPECT_NEAR(rising(2205, 4410), 88, 1);
    EXPECT_NEAR(rising(4410, 6615), 44, 1);
    // The last sample of one note and the first of the next must both be near silence, 700 against
    // a peak of about 16384.
    for (std::size_t boundary : {2204u, 2205u, 4409u, 4410u})
        EXPECT_LT(std::abs(samples[boundary]), 700) << boundary;
}
