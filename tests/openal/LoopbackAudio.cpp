/*
 * Drives the OpenAL engine by hand and catches what it renders. The engine reads sounds from the
 * fixture's own folder and passes its output to a callback that stores it in _rendered; the frame
 * methods advance the clock and join these pieces into one block.
 */
#include "openal/LoopbackAudio.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <fstream>

void LoopbackAudio::SetUp() {
    _previousRoot = engine::FileUtils::getInstance().getAssetRoot();
    engine::FileUtils::getInstance().setAssetRoot(_folder.path().string());
    engine::Log::clear();
    std::string whyNot;
    audio = engine::OpenAlAudioEngine::openLoopback(
        kRate,
        [this](const float* samples, std::size_t count) { _rendered.assign(samples, samples + 2 * count); },
        whyNot);
    ASSERT_NE(audio, nullptr) << whyNot;
}

void LoopbackAudio::TearDown() {
    // The engine's callback writes into this fixture, so the engine goes first, before the log and
    // the asset root are put back.
    audio.reset();
    engine::Log::clear();
    engine::FileUtils::getInstance().setAssetRoot(_previousRoot);
}

void LoopbackAudio::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(_folder.file(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<float> LoopbackAudio::stereoFrames(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // Without this, an update that rendered nothing would pass off the last frame's 1600
        // floats as its own.
        _rendered.clear();
        audio->update(1.0f / 60.0f);
        EXPECT_EQ(_rendered.size(), 2 * kFrameSamples) << "frame " << i;
        out.insert(out.end(), _rendered.begin(), _rendered.end());
    }
    return out;
}

std::vector<float> LoopbackAudio::frames(int count) {
    return velvira_test::mixOf(stereoFrames(count), kRate).samples;
}

// Both texts must stand in the same warning; an empty `text` matches any warning that names the
// file.
bool LoopbackAudio::warned(const std::string& file, const std::string& text) const {
    for (const engine::LogLine& line : engine::Log::lines())
        if (line.level == engine::LogLevel::Warning && line.text.find(file) != std::string::npos &&
            line.text.find(text) != std::string::npos)
            return true;
    return false;
}
