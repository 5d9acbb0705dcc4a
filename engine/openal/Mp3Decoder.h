#pragma once

#include "engine/audio/SoundStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// MPEG audio (the game's mp3 files) decoded by libmpg123 from the file's bytes, which the stream keeps.
// Null with `error` saying why when no audio frame can be decoded from them.
std::unique_ptr<SoundStream> openMp3(std::vector<std::uint8_t> bytes, std::string& error);

} // namespace engine
