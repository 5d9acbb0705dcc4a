#pragma once

#include "engine/audio/SoundStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// RIFF/WAVE files of PCM samples: 8-bit (unsigned) or 16-bit, mono or stereo, at any rate.
bool looksLikeWav(const std::vector<std::uint8_t>& bytes);

// A stream over the file's samples, which it keeps; null with `error` saying what is wrong with the
// header (an unsupported format, 0 channels, a data chunk that runs past the end of the file...).
std::unique_ptr<SoundStream> openWav(std::vector<std::uint8_t> bytes, std::string& error);

} // namespace engine
