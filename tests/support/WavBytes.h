#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velvira_test {

// How a test WAV file is made: a sine of `frequency` at `amplitude` (of full scale), its header fields
// taken as given so that damaged ones can be written too.
struct WavSpec {
    int channels = 1;
    int sampleRate = 22050;
    int bits = 16;
    double seconds = 0.1;
    double frequency = 441;
    double amplitude = 0.5;
    int formatTag = 1;   // 1: PCM
    int blockAlign = -1; // -1: channels × bits / 8
    long dataBytes = -1; // -1: the samples' size; larger says more than the file holds
    bool fmtAfterData = false;
    bool extraChunkFirst = false; // a "LIST" chunk of odd size (padded) before the format
};

inline void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The samples of the sine, interleaved; the right channel of a stereo file is the left negated.
inline std::vector<std::uint8_t> wavSamples(const WavSpec& spec) {
    std::vector<std::uint8_t> out;
    const long frames = std::lround(spec.seconds * spec.sampleRate);
    for (long i = 0; i < frames; ++i) {
        const double value =
            spec.amplitude * std::sin(2 * M_PI * spec.frequency * static_cast<double>(i) / spec.sampleRate);
        for (int c = 0; c < spec.channels; ++c) {
            const double v = c == 0 ? value : -value;
            if (spec.bits == 8)
                out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
            else
                putLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767 * v))),
                          2);
        }
    }
    return out;
}

// A file with the header of `spec` around the given sample bytes.
inline std::vector<std::uint8_t> wavBytes(const WavSpec& spec, const std::vector<std::uint8_t>& samples) {
    std::vector<std::uint8_t> fmt;
    putLittle(fmt, static_cast<std::uint32_t>(spec.formatTag), 2);
    putLittle(fmt, static_cast<std::uint32_t>(spec.channels), 2);
    putLittle(fmt, static_cast<std::uint32_t>(spec.sampleRate), 4);
    putLittle(fmt, static_cast<std::uint32_t>(spec.sampleRate * spec.channels * spec.bits / 8), 4);
    putLittle(
        fmt,
        static_cast<std::uint32_t>(spec.blockAlign >= 0 ? spec.blockAlign : spec.channels * spec.bits / 8),
        2);
    putLittle(fmt, static_cast<std::uint32_t>(spec.bits), 2);

    auto chunk = [](std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body,
                    long size) {
        out.insert(out.end(), tag, tag + 4);
        putLittle(out, static_cast<std::uint32_t>(size), 4);
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() % 2)
            out.push_back(0);
    };
    std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
    if (spec.extraChunkFirst)
        chunk(body, "LIST", {'I', 'N', 'F', 'O', 'x'}, 5);
    const long dataSize = spec.dataBytes >= 0 ? spec.dataBytes : static_cast<long>(samples.size());
    if (spec.fmtAfterData) {
        chunk(body, "data", samples, dataSize);
        chunk(body, "fmt ", fmt, static_cast<long>(fmt.size()));
    } else {
        chunk(body, "fmt ", fmt, static_cast<long>(fmt.size()));
        chunk(body, "data", samples, dataSize);
    }
    std::vector<std::uint8_t> file = {'R', 'I', 'F', 'F'};
    putLittle(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::vector<std::uint8_t> wavBytes(const WavSpec& spec) {
    return wavBytes(spec, wavSamples(spec));
}

} // namespace velvira_test
