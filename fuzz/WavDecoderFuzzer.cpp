// Feeds arbitrary bytes to the engine's WAV reader, as a damaged sound file would reach it: it must
// never crash, must say why it refuses a file, and must give no more samples than the file holds.
#include "engine/audio/WavDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto stream = engine::openWav(std::vector<std::uint8_t>(data, data + size), error);
    if (!stream) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    const std::vector<std::int16_t> samples = engine::readToEnd(*stream);
    if (samples.empty() || samples.size() > size || stream->channels() < 1 || stream->channels() > 2)
        __builtin_trap();
    return 0;
}
