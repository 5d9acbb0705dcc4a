/*
 * Converts float samples to 16-bit and writes them to a WAV file piece by piece. The constructor
 * writes a header for no data; `append` then adds samples at the end and has `writeHeader` rewrite
 * the sizes. `writeHeader` must leave the file position at the end, where the next piece goes.
 * When the file could not be opened, `append` does nothing.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBytesPerSample = 2;
// The data chunk stays within the 32-bit sizes of the RIFF header.
constexpr std::uint32_t kMaxDataBytes = 0xFFFFFFFFu - 36u;

// Stores the low 16 bits, low byte first; `put32` relies on the higher bits being dropped.
void put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, value);
    put16(at + 2, value >> 16);
}

} // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate)
    : _file(std::fopen(path.c_str(), "wb")), _sampleRate(sampleRate) {
    if (_file)
        writeHeader();
}

WavWriter::~WavWriter() {
    if (_file)
        std::fclose(_file);
}

void WavWriter::writeHeader() {
    // Set here for good: a format chunk of 16 bytes and format 1, PCM. The zeros elsewhere are
    // filled in below where they depend on the stream.
    std::uint8_t header[44] = {'R', 'I', 'F', 'F', 0, 0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                               ' ', 16,  0,   0,   0, 1, 0,   0,   0,   0,   0,   0,   0,   0,   0,
                               0,   0,   0,   0,   0, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    const auto rate = static_cast<std::uint32_t>(_sampleRate);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(header + 4, 36 + _dataBytes);
    put16(header + 22, kChannels);
    put32(header + 24, rate);
    // Bytes per second: 48000 Hz gives 48000 * 2 * 2 = 192000.
    put32(header + 28, rate * kChannels * kBytesPerSample);
    put16(header + 32, kChannels * kBytesPerSample);
    put16(header + 34, 8 * kBytesPerSample);
    put32(header + 40, _dataBytes);
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite(header, 1, sizeof header, _file);
    std::fseek(_file, 0, SEEK_END);
}

void WavWriter::append(const float* samples, std::size_t frames) {
    if (!_file)
        return;
    // Whole frames that still fit under the limit; those beyond it are dropped, so `_dataBytes`
    // cannot overflow.
    const std::size_t room = (kMaxDataBytes - _dataBytes) / (kChannels * kBytesPerSample);
    frames = std::min(frames, room);
    std::vector<std::uint8_t> bytes(frames * kChannels * kBytesPerSample);
    for (std::size_t i = 0; i < frames * kChannels; ++i) {
        // Clipped before scaling, as a louder sample would not fit 16 bits. 1 becomes 32767, -1
        // becomes -32767 and 0.5 becomes 16384.
        const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
        put16(bytes.data() + 2 * i,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
    }
    std::fwrite(bytes.data(), 1, bytes.size(), _file);
    _dataBytes += static_cast<std::uint32_t>(bytes.size());
    writeHeader();
    // Hands samples and header to the system now, so they do not wait in the process's buffer.
    std::fflush(_file);
}

} // namespace engine
