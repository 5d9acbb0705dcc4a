#include "engine/openal/Mp3Decoder.h"
#include "openal/LoopbackAudio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Half a second of an 880 Hz sine at half scale, 44.1 kHz mono, made for these tests with
// `lame -m m -b 32 -t` (no encoder tag, so its leading delay is decoded as silence).
std::vector<std::uint8_t> toneMp3() {
    std::ifstream in(VELVIRA_TEST_FIXTURES "/tone880.mp3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<float> asFloats(const std::vector<std::int16_t>& samples) {
    std::vector<float> out;
    for (std::int16_t s : samples)
        out.push_back(s / 32768.0f);
    return out;
}

TEST(Mp3Decoder, DecodesTheToneAtItsRateLengthAndPitch) {
    std::vector<std::uint8_t> bytes = toneMp3();
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto stream = engine::openMp3(bytes, error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_EQ(stream->channels(), 1);
    EXPECT_EQ(stream->sampleRate(), 44100);
    std::vector<float> samples = asFloats(engine::readToEnd(*stream));
    // The encoder's delay and padding add at most a few frames of 1152 samples.
    EXPECT_GE(samples.size(), 22050u);
    EXPECT_LT(samples.size(), 22050u + 4 * 1152);
    std::vector<float> middle(samples.begin() + 5000, samples.begin() + 20000);
    EXPECT_NEAR(velvira_test::crossingFrequency(middle, 44100), 880, 3);
    EXPECT_NEAR(velvira_test::toneAmplitude(middle, 880, 44100), 0.5, 0.05);
    stream->rewind();
    EXPECT_EQ(engine::readToEnd(*stream).size(), samples.size());
}

TEST(Mp3Decoder, RefusesBytesWithoutAWholeFrame) {
    std::vector<std::uint8_t> bytes = toneMp3();
    bytes.resize(100);
    std::string error;
    EXPECT_EQ(engine::openMp3(bytes, error), nullptr);
    EXPECT_NE(error.find("no MPEG audio frame"), std::string::npos) << error;
    EXPECT_EQ(engine::openMp3({}, error), nullptr);
    EXPECT_EQ(error, "the file is empty");
}

using Mp3Playback = LoopbackAudio;

TEST_F(Mp3Playback, PlaysAsEffectAndAsStreamedMusic) {
    write("tone.mp3", toneMp3());
    audio->playEffect("tone.mp3", false, 1.0f, 0.0f, 1.0f);
    std::vector<float> effect = frames(30);
    std::vector<float> middle(effect.begin() + 6000, effect.begin() + 20000);
    EXPECT_NEAR(velvira_test::crossingFrequency(middle, kRate), 880, 3);
    audio->playBackgroundMusic("tone.mp3", true);
    frames(40);
    std::vector<float> looped = frames(60); // well into its second and third time round
    EXPECT_GT(velvira_test::toneAmplitude(looped, 880, kRate), 0.15);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

} // namespace
