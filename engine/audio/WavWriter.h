#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

// Writes a mix as it is made into a 16-bit stereo PCM WAV file. The header is brought up to date after
// every piece, so the file is whole at any moment, also when the process never ends it.
class WavWriter {
  public:
    // Creates or truncates `path`; isOpen() tells whether that worked.
    WavWriter(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool isOpen() const { return _file != nullptr; }
    // `frames` stereo frames of interleaved float samples, clipped to -1..1.
    void append(const float* samples, std::size_t frames);

  private:
    void writeHeader();

    std::FILE* _file = nullptr;
    int _sampleRate;
    std::uint32_t _dataBytes = 0;
};

} // namespace engine
