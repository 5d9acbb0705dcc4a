#pragma once

#include "assets/generator/Manifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kToneSampleRate = 22050;

// The tone as 16-bit mono samples: a sine gliding from the start to the end frequency, or its notes
// one after another, each with a short fade in and out so it does not click.
std::vector<std::int16_t> synthesizeTone(const SoundSpec& sound);
// A RIFF/WAVE file of 16-bit mono PCM; returns the reason on failure, empty on success.
std::string writeWav(const std::string& path, const std::vector<std::int16_t>& samples);

} // namespace assetgen
