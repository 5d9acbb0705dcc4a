/*
 * Plays generated tones through the engine and measures what comes out: level at a frequency,
 * pitch by zero crossings, and exact silence by a peak of 0. A test writes its sounds first, gives
 * the engine its commands, then asks for frames, since time passes for the engine only while
 * frames are rendered. Different sounds in one mix get different frequencies, so each can be
 * measured apart from the others. Durations are counted in frames, 60 to the second.
 */
#include "openal/LoopbackAudio.h"

#include <algorithm>

namespace {

using velvira_test::crossingFrequency;
using velvira_test::peak;
using velvira_test::rms;
using velvira_test::toneAmplitude;
using velvira_test::WavSpec;

constexpr int kRate = 48000;

// From frame `from` (0-based) of a block of frames to frame `to`.
std::vector<float> part(const std::vector<float>& samples, int from, int to) {
    // Both ends are clamped, so a range past the block gives fewer samples or none. Frames 200 to
    // 230 are samples 160000 to 184000.
    const std::size_t begin = std::min(samples.size(), static_cast<std::size_t>(from) * 800);
    const std::size_t end = std::min(samples.size(), static_cast<std::size_t>(to) * 800);
    return {samples.begin() + static_cast<std::ptrdiff_t>(begin),
            samples.begin() + static_cast<std::ptrdiff_t>(end)};
}

// A mono sound in the middle reaches each loudspeaker at this share of its level (OpenAL Soft pans
// stereo output about 4.5 dB down at the centre).
constexpr double kCentreGain = 0.595;

using OpenAlAudio = LoopbackAudio;

TEST_F(OpenAlAudio, IsSilentBeforeASoundAndPlaysItsToneAtItsLevelFromTheFrameItStarts) {
    // In order: one channel, 22050 Hz, 16 bits, half a second, a 441 Hz tone, amplitude 0.5.
    write("beep.wav", WavSpec{1, 22050, 16, 0.5, 441, 0.5});
    std::vector<float> before = frames(5);
    EXPECT_EQ(peak(before), 0.0f);
    audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    std::vector<float> playing = frames(20);
    // The tone starts with the frame's first samples.
    EXPECT_GT(peak(part(playing, 0, 1)), 0.1f);
    EXPECT_NEAR(crossingFrequency(playing, kRate), 441, 3);
    // 0.5 * 0.595 gives about 0.30 expected in the mix.
    EXPECT_NEAR(toneAmplitude(playing, 441, kRate), 0.5 * kCentreGain, 0.03);
    EXPECT_LT(toneAmplitude(playing, 600, kRate), 0.01);
}

TEST_F(OpenAlAudio, AOneShotEndsOnItsOwnAndFreesItsVoice) {
    write("blip.wav", WavSpec{1, 22050, 16, 0.1, 882, 0.5});
    unsigned int id = audio->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
    std::vector<float> first = frames(6); // 0.1 s
    // The sound fills six frames; the sixth is left out so that its end does not weigh on the
    // level.
    EXPECT_GT(rms(part(first, 0, 5)), 0.1);
    std::vector<float> after = frames(5);
    EXPECT_EQ(peak(after), 0.0f);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    // Far more one-shots than voices, one after another: every one is heard.
    for (int i = 0; i < 100; ++i) {
        audio->playEffect("blip.wav", false, 1.0f, 0.0f, 1.0f);
        // Seven frames outlast the 0.1 s sound, so its voice can be reused for the next one. If
        // ended voices were not given back, a later round would come out silent and stop the test
        // here.
        ASSERT_GT(rms(frames(7)), 0.05) << "one-shot " << i;
    }
}

TEST_F(OpenAlAudio, ALoopGoesOnUntilItIsStoppedAndIsSilentAfter) {
    write("hum.wav", WavSpec{1, 22050, 16, 0.1, 300, 0.5}); // 30 whole cycles: a seamless loop
    unsigned int id = audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    std::vector<float> held = frames(120);
    for (int second = 0; second < 2; ++second) {
        // Each second is measured alone, so a loop that faded or broke off in the second one would
        // not be hidden by the first.
        std::vector<float> piece = part(held, second * 60, second * 60 + 60);
        EXPECT_NEAR(toneAmplitude(piece, 300, kRate), 0.5 * kCentreGain, 0.03) << "second " << second;
    }
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopEffect(id);
    // The first frame after the stop counts too: unlike a change of volume, a stop gets no frame
    // to settle.
    EXPECT_EQ(peak(frames(10)), 0.0f);
    EXPECT_FALSE(audio->isEffectPlaying(id));
}

TEST_F(OpenAlAudio, PitchPanAndGainShapeTheEffect) {
    write("tone.wav", WavSpec{1, 22050, 16, 1.0, 441, 0.5});
    // Pitch 2 turns 441 Hz into 882 Hz, pan -1 is fully left, and gain 0.5 halves the amplitude to
    // 0.25. The centre gain does not apply to a sound panned to one side.
    audio->playEffect("tone.wav", true, 2.0f, -1.0f, 0.5f);
    std::vector<float> stereo = stereoFrames(30);
    std::vector<float> left, right;
    // The samples alternate left and right. The channels are kept apart because frames() would
    // average them and hide the pan.
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
        right.push_back(stereo[i + 1]);
    }
    EXPECT_NEAR(crossingFrequency(left, kRate), 882, 6) << "an octave up";
    EXPECT_NEAR(toneAmplitude(left, 882, kRate), 0.25, 0.03) << "at half its level, all on the left";
    EXPECT_LT(rms(right), 0.01 * rms(left));
}

TEST_F(OpenAlAudio, MusicPlaysUnderEffects) {
    write("music.wav", WavSpec{1, 22050, 16, 2.0, 300, 0.4});
    write("ping.wav", WavSpec{1, 22050, 16, 0.5, 1500, 0.4});
    audio->playBackgroundMusic("music.wav", true);
    audio->playEffect("ping.wav", false, 1.0f, 0.0f, 1.0f);
    std::vector<float> both = frames(20);
    EXPECT_NEAR(toneAmplitude(both, 300, kRate), 0.4 * kCentreGain, 0.03);
    EXPECT_NEAR(toneAmplitude(both, 1500, kRate), 0.4 * kCentreGain, 0.03);
}

// Four seconds of music at 44.1 kHz, longer than the buffers queued at once: 300 Hz, then 600 Hz.
std::vector<std::uint8_t> twoPartMusic() {
    WavSpec low{1, 44100, 16, 2.0, 300, 0.4};
    WavSpec high{1, 44100, 16, 2.0, 600, 0.4};
    std::vector<std::uint8_t> samples = velvira_test::wavSamples(low);
    std::vector<std::uint8_t> second = velvira_test::wavSamples(high);
    samples.insert(samples.end(), second.begin(), second.end());
    // One header serves both halves, as they share channels, rate and sample size and differ only
    // in frequency.
    return velvira_test::wavBytes(low, samples);
}

TEST_F(OpenAlAudio, MusicIsStreamedFrameByFrameAndLoops) {
    write("long.wav", twoPartMusic());
    audio->playBackgroundMusic("long.wav", true);
    // Nine seconds cover two whole rounds of the four-second file and the first second of a third.
    std::vector<float> music = frames(60 * 9);
    auto at = [&](double second, double frequency) {
        // Measures the half second that starts at `second`. For 7.5 that is 3.5 s into the second
        // round, in the 600 Hz half, ending just where the file starts over.
        return toneAmplitude(part(music, static_cast<int>(second * 60), static_cast<int>(second * 60) + 30),
                             frequency, kRate);
    };
    EXPECT_NEAR(at(1, 300), 0.4 * kCentreGain, 0.03);
    EXPECT_NEAR(at(3, 600), 0.4 * kCentreGain, 0.03);
    EXPECT_NEAR(at(5, 300), 0.4 * kCentreGain, 0.03) << "from the start again";
    EXPECT_NEAR(at(7.5, 600), 0.4 * kCentreGain, 0.03);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(OpenAlAudio, MusicPlayedOnceEndsAndIsNoLongerPlaying) {
    write("long.wav", twoPartMusic());
    audio->playBackgroundMusic("long.wav", false);
    std::vector<float> music = frames(60 * 5);
    // Frames 200 to 230 lie between 3.3 s and 3.8 s, shortly before the end at frame 240.
    EXPECT_GT(rms(part(music, 200, 230)), 0.1);
    // Ten frames of slack after the end, then nothing at all may sound.
    EXPECT_EQ(peak(part(music, 4 * 60 + 10, 5 * 60)), 0.0f);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(OpenAlAudio, MutingGivesExactSilenceAndUnmutingBringsBackWhatPlays) {
    write("music.wav", WavSpec{1, 22050, 16, 2.0, 300, 0.4});
    write("hum.wav", WavSpec{1, 22050, 16, 0.1, 1000, 0.4});
    audio->playBackgroundMusic("music.wav", true);
    audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    frames(5);
    audio->setBackgroundMusicVolume(0.0f);
    audio->setEffectsVolume(0.0f);
    frames(1); // OpenAL fades a change of gain over the frame it is made in
    EXPECT_EQ(peak(frames(30)), 0.0f);
    audio->setBackgroundMusicVolume(1.0f);
    audio->setEffectsVolume(1.0f);
    // Nothing is started again: both loops must have lived on through the silence.
    std::vector<float> back = frames(30);
    EXPECT_NEAR(toneAmplitude(back, 300, kRate), 0.4 * kCentreGain, 0.03);
    EXPECT_NEAR(toneAmplitude(back, 1000, kRate), 0.4 * kCentreGain, 0.03);
}

TEST_F(OpenAlAudio, PausedOutputIsSilentAndGoesOnWhereItWas) {
    write("tone.wav", WavSpec{1, 22050, 16, 0.5, 441, 0.5});
    write("music.wav", WavSpec{1, 22050, 16, 2.0, 300, 0.4});
    audio->playBackgroundMusic("music.wav", true);
    audio->playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f);
    frames(12); // 0.2 s of the half-second tone
    audio->pauseOutput();
    frames(1);
    // A full second of pause is longer than the 0.3 s left of the tone, so a tone that ran on
    // unheard would be over by the resume.
    EXPECT_EQ(peak(frames(60)), 0.0f);
    audio->resumeOutput();
    std::vector<float> after = frames(30);
    // The rest of the tone, 0.3 s, then only the music.
    EXPECT_NEAR(toneAmplitude(part(after, 1, 17), 441, kRate), 0.5 * kCentreGain, 0.04);
    // The tone lasts 30 frames and 12 were played before the pause, so 18 remain: frames 1 to 17
    // hold it and frames from 19 on must not.
    EXPECT_LT(toneAmplitude(part(after, 19, 30), 441, kRate), 0.01);
    EXPECT_NEAR(toneAmplitude(part(after, 19, 30), 300, kRate), 0.4 * kCentreGain, 0.03);
}

TEST_F(OpenAlAudio, TheGamesPausesHoldMusicAndEffectsApart) {
    write("music.wav", WavSpec{1, 22050, 16, 2.0, 300, 0.4});
    write("hum.wav", WavSpec{1, 22050, 16, 0.1, 1000, 0.4});
    audio->playBackgroundMusic("music.wav", true);
    audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    frames(5);
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    frames(1);
    EXPECT_EQ(peak(frames(20)), 0.0f);
    audio->resumeBackgroundMusic(); // the effects stay paused
    std::vector<float> music = frames(30);
    // Frame 0 is skipped here and below, as the sound may still be fading in from the pause.
    EXPECT_NEAR(toneAmplitude(part(music, 1, 30), 300, kRate), 0.4 * kCentreGain, 0.03);
    EXPECT_LT(toneAmplitude(part(music, 1, 30), 1000, kRate), 0.01);
    audio->resumeAllEffects();
    EXPECT_NEAR(toneAmplitude(part(frames(30), 1, 30), 1000, kRate), 0.4 * kCentreGain, 0.03);
}

TEST_F(OpenAlAudio, WhatTheGamePausesInTheBackgroundStaysPausedAfterIt) {
    write("music.wav", WavSpec{1, 22050, 16, 2.0, 300, 0.4});
    write("hum.wav", WavSpec{1, 22050, 16, 0.1, 1000, 0.4});
    audio->playBackgroundMusic("music.wav", true);
    audio->playEffect("hum.wav", true, 1.0f, 0.0f, 1.0f);
    frames(5);
    audio->pauseOutput();
    audio->pauseAllEffects();
    audio->pauseBackgroundMusic();
    // Lifts only the output's own pause. The two pauses made while the output was held must still
    // stand, so the next frames stay silent.
    audio->resumeOutput();
    frames(1);
    EXPECT_EQ(peak(frames(20)), 0.0f);
    audio->resumeBackgroundMusic();
    std::vector<float> music = frames(30);
    EXPECT_NEAR(toneAmplitude(part(music, 1, 30), 300, kRate), 0.4 * kCentreGain, 0.03);
    // The effects were never resumed, so the hum must be missing although the music is back.
    EXPECT_LT(toneAmplitude(part(music, 1, 30), 1000, kRate), 0.01);
}

// One row of the table below: a sound that cannot be played and a piece of the warning it must
// cause.
struct BadSound {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two rows may share it.
    const char* name;
    const char* file;
    std::vector<std::uint8_t> bytes; // none: the file is not written
    const char* says;
};

const BadSound kBadSounds[] = {
    {"missing", "gone.mp3", {}, "missing sound \"gone.mp3\""},
    {"zero_channels", "title.wav", velvira_test::wavBytes(WavSpec{0, 22050, 16}), "0 channels"},
    {"truncated", "cut.wav",
     [] {
         auto b = velvira_test::wavBytes(WavSpec{});
         // Cutting the finished file leaves its header announcing more sample data than follows.
         b.resize(200);
         return b;
     }(),
     "truncated"},
    {"garbage", "noise.mp3", std::vector<std::uint8_t>(300, 0x5A), "neither a WAV nor an MP3"},
    {"mp3_without_frames", "tag.mp3", {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 2, 0, 0}, "no MPEG audio frame"},
};

// LoopbackAudio is already a gtest fixture, so only the parameter interface is added to it.
class OpenAlBadSound : public LoopbackAudio, public ::testing::WithParamInterface<BadSound> {};

TEST_P(OpenAlBadSound, IsWarnedAboutOnceAndPlaysNothingAsMusicOrEffect) {
    const BadSound& c = GetParam();
    if (!c.bytes.empty())
        write(c.file, c.bytes);
    write("ok.wav", WavSpec{1, 22050, 16, 1.0, 441, 0.5});
    audio->playBackgroundMusic(c.file, true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Asks for the same file a second time, now as an effect, so that the count below covers both
    // ways of playing it.
    unsigned int id = audio->playEffect(c.file, true, 1.0f, 0.0f, 1.0f);
    // A failed effect still gets a nonzero id, and asking about that id simply answers that it is
    // not playing.
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_EQ(peak(frames(5)), 0.0f);
    EXPECT_TRUE(warned(c.file, c.says)) << "no warning naming " << c.file << " and \"" << c.says << "\"";
    int warnings = 0;
    // Counts log lines of every level that name the file, so the failed music and the failed
    // effect together may leave just one.
    for (const engine::LogLine& line : engine::Log::lines())
        warnings += line.text.find(c.file) != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // The others still play.
    audio->playEffect("ok.wav", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NEAR(crossingFrequency(frames(10), kRate), 441, 3);
}

INSTANTIATE_TEST_SUITE_P(Files, OpenAlBadSound, ::testing::ValuesIn(kBadSounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
