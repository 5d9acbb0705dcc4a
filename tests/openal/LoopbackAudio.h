#pragma once

#include "engine/openal/OpenAlAudioEngine.h"
#include "support/SoundAnalysis.h"
#include "support/TempFolder.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The OpenAL backend on its loopback device over a folder of sounds the test writes, clocked by hand:
// each frame() renders 1/60 s (800 samples at 48 kHz).
class LoopbackAudio : public ::testing::Test {
  protected:
    static constexpr int kRate = 48000;
    static constexpr std::size_t kFrameSamples = 800;

    void SetUp() override;
    void TearDown() override;

    // Writes a sound file into the folder the engine reads.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void write(const std::string& name, const velvira_test::WavSpec& spec) const {
        write(name, velvira_test::wavBytes(spec));
    }
    // Runs `count` frames and returns what they rendered (the mean of both channels).
    std::vector<float> frames(int count);
    // The same as left and right channels, interleaved.
    std::vector<float> stereoFrames(int count);
    bool warned(const std::string& file, const std::string& text) const;

    std::unique_ptr<engine::OpenAlAudioEngine> audio;

  private:
    velvira_test::TempFolder _folder{"sounds"};
    std::string _previousRoot;
    std::vector<float> _rendered;
};
