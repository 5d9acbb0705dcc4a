#pragma once

#include "engine/audio/SoundStream.h"

#include <memory>
#include <set>
#include <string>

namespace engine {

// Opens the game's sounds by name through FileUtils (a missing "x.mp3" finds "x.wav"), WAV or MP3 by
// their first bytes. A sound that is missing, too large or cannot be decoded is warned about once,
// naming it, and opens as null: it plays nothing.
class SoundFiles {
  public:
    // The full path of the sound, or empty (warned).
    std::string resolve(const std::string& name);
    // `path` as resolve() gave it.
    std::unique_ptr<SoundStream> open(const std::string& path);

  private:
    void warnOnce(const std::string& key, const std::string& text);

    std::set<std::string> _warned;
};

} // namespace engine
