/*
 * Checks the decoder against WAV bytes built in memory from a WavSpec. One table holds specs that
 * must open: their samples are compared with the sine computed from the same spec, then read a
 * second time after a rewind. The other holds broken headers and cut files, for which openWav must
 * return null and leave a message containing the row's words. A new format or fault is a new row,
 * and its name may hold letters, digits and underscores, as GoogleTest makes the test's name from
 * it.
 */
#include "engine/audio/WavDecoder.h"
#include "support/SoundAnalysis.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velvira_test::WavSpec;

struct PlayableCase {
    const char* name;
    WavSpec spec;
};

// The pitches divide the rates evenly: 22050 / 441 is 50 frames to a cycle, 11025 / 525 is 21. The
// row tagged 0xFFFE gets its header from extensible() below.
const PlayableCase kPlayable[] = {
    {"pcm16_mono_22050", {1, 22050, 16, 0.1, 441, 0.5}},
    {"pcm16_stereo_44100", {2, 44100, 16, 0.1, 882, 0.5}},
    {"pcm8_mono_8000", {1, 8000, 8, 0.2, 400, 0.8}},
    {"pcm8_stereo_11025", {2, 11025, 8, 0.2, 525, 0.4}},
    {"pcm16_mono_48000", {1, 48000, 16, 0.05, 1200, 0.25}},
    {"an_odd_chunk_before_the_format", {1, 22050, 16, 0.1, 441, 0.5, 1, -1, -1, false, true}},
    {"extensible_header_of_pcm", {1, 22050, 16, 0.1, 441, 0.5, 0xFFFE}},
};

// A WAVE_FORMAT_EXTENSIBLE header: the 16 bytes of a PCM format, 2 of extension size, 22 of extension
// whose sub-format starts with the PCM tag.
std::vector<std::uint8_t> extensible(const WavSpec& spec) {
    // The offsets assume that the format chunk comes straight after the 12-byte RIFF header: its
    // name ends at 16, its content runs from 20 to 36, and the data chunk follows. A spec that
    // puts another chunk first would be cut in the wrong places.
    std::vector<std::uint8_t> plain = velvira_test::wavBytes(spec);
    std::vector<std::uint8_t> out(plain.begin(), plain.begin() + 16);
    velvira_test::putLittle(out, 40, 4);
    out.insert(out.end(), plain.begin() + 20, plain.begin() + 36);
    velvira_test::putLittle(out, 22, 2);
    velvira_test::putLittle(out, static_cast<std::uint32_t>(spec.bits), 2);
    velvira_test::putLittle(out, 0, 4);
    velvira_test::putLittle(out, 1, 2); // the sub-format: PCM
    out.insert(out.end(), 14, 0);
    out.insert(out.end(), plain.begin() + 36, plain.end());
    // The format chunk grew from 16 to 40 bytes, so the RIFF size, which leaves out the file's
    // first 8 bytes, is written anew, lowest byte first.
    const auto riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

class WavPlayable : public ::testing::TestWithParam<PlayableCase> {};

TEST_P(WavPlayable, GivesTheSamplesAtTheirRateAndChannels) {
    const WavSpec& spec = GetParam().spec;
    std::vector<std::uint8_t> bytes =
        spec.formatTag == 0xFFFE ? extensible(spec) : velvira_test::wavBytes(spec);
    std::string error;
    auto stream = engine::openWav(bytes, error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->channels(), spec.channels);
    EXPECT_EQ(stream->sampleRate(), spec.sampleRate);
    std::vector<std::int16_t> samples = engine::readToEnd(*stream);
    const long frames = std::lround(spec.seconds * spec.sampleRate);
    // The loop below indexes by frame and channel, so a wrong count has to stop the test here. For
    // 0.1 s of stereo at 44100 Hz it is 4410 * 2 = 8820 samples.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(frames * spec.channels));

    // Each channel is the sine at its level; the right one of a stereo file is the left negated.
    const double quantum = spec.bits == 8 ? 1.0 / 127 : 1.0 / 32767;
    for (long i = 0; i < frames; ++i) {
        const double expected =
            spec.amplitude * std::sin(2 * M_PI * spec.frequency * static_cast<double>(i) / spec.sampleRate);
        for (int c = 0; c < spec.channels; ++c) {
            const double actual = samples[static_cast<std::size_t>(i * spec.channels + c)] / 32768.0;
            // The tolerance is two steps of the source format: about 0.016 for 8 bits, 0.00006 for
            // 16.
            ASSERT_NEAR(actual, c == 0 ? expected : -expected, 2 * quantum)
                << "frame " << i << " channel " << c;
        }
    }
    // Rewound, it plays again from the start.
    stream->rewind();
    EXPECT_EQ(engine::readToEnd(*stream), samples);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavPlayable, ::testing::ValuesIn(kPlayable),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    WavSpec spec;
    const char* says;
    long keepBytes = -1; // -1: the whole file
};

const DamagedCase kDamaged[] = {
    {"zero_channels", {0, 22050, 16}, "0 channels"},
    {"three_channels", {3, 22050, 16}, "3 channels"},
    {"float_samples", {1, 22050, 32, 0.1, 441, 0.5, 3}, "format 3 is not supported"},
    {"adpcm", {1, 22050, 4, 0.1, 441, 0.5, 2}, "format 2 is not supported"},
    {"24_bit", {1, 22050, 24}, "24-bit samples are not supported"},
    {"rate_zero", {1, 0, 16, 0.0}, "sample rate 0"},
    {"block_size_wrong", {2, 22050, 16, 0.1, 441, 0.5, 1, 3}, "block size 3"},
    {"data_longer_than_the_file", {1, 22050, 16, 0.1, 441, 0.5, 1, -1, 100000}, "truncated: 4410 of 100000"},
    {"cut_in_the_samples", {1, 22050, 16}, "truncated", 1000},
    {"cut_in_the_format", {1, 22050, 16}, "format chunk runs past the end", 30},
    {"cut_before_the_data", {1, 22050, 16}, "no data chunk", 36},
    {"samples_before_the_format", {1, 22050, 16, 0.1, 441, 0.5, 1, -1, -1, true}, "samples come before"},
    {"no_samples", {1, 22050, 16, 0.0}, "no samples"},
    {"cut_after_an_odd_chunk", {1, 22050, 16, 0.1, 441, 0.5, 1, -1, -1, false, true}, "no format chunk", 25},
    {"not_riff", {}, "not a RIFF/WAVE file", 0},
    {"empty", {}, "the file is empty", 0},
};

class WavDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(WavDamaged, IsRefusedSayingWhy) {
    const DamagedCase& c = GetParam();
    std::vector<std::uint8_t> bytes = velvira_test::wavBytes(c.spec);
    // Tested before the cut: this row's keepBytes of 0 would otherwise empty the bytes and bring
    // the message of the empty file.
    if (std::string(c.name) == "not_riff")
        bytes = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    else if (c.keepBytes >= 0)
        bytes.resize(static_cast<std::size_t>(c.keepBytes));
    std::string error;
    EXPECT_EQ(engine::openWav(bytes, error), nullptr);
    EXPECT_NE(error.find(c.says), std::string::npos) << "said: " << error;
}

INSTANTIATE_TEST_SUITE_P(Headers, WavDamaged, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
