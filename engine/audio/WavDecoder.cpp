/*
 * Turns the bytes of a WAV file into a SoundStream, or into a sentence saying why they cannot be
 * played. `openWav` calls `findLayout`, which walks the chunks and has `checkFormat` vet the
 * format. The resulting WavLayout tells WavStream where the samples lie and how wide they are.
 * WavStream does no checks on the bytes itself, so it relies on a layout that passed. Problems
 * travel as strings, and an empty one means success.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 384000;

// Little-endian, put together byte by byte so that neither the host's byte order nor the alignment
// of `p` matters: 34 12 gives 0x1234.
std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Each byte is widened before its shift, because a top byte of 128 or more shifted by 24 would not
// fit a signed int.
std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool tagIs(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// What `findLayout` learns about the file. A frame is one sample for every channel, and
// `dataOffset` counts from the start of the file.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::size_t dataOffset = 0;
    std::size_t frames = 0;
};

// Checks the format chunk; empty when it describes samples we can play.
std::string checkFormat(const std::uint8_t* fmt, std::uint32_t size, WavLayout& layout) {
    // The reads below reach up to byte 15, so this test has to come first.
    if (size < 16)
        return "its format chunk is " + std::to_string(size) + " bytes, shorter than 16";
    std::uint16_t tag = read16(fmt);
    // An extensible header names its real format in the first two bytes of its sub-format.
    if (tag == kFormatExtensible && size >= 26)
        tag = read16(fmt + 24);
    if (tag != kFormatPcm)
        return "format " + std::to_string(tag) + " is not supported (only PCM)";
    layout.channels = read16(fmt + 2);
    // Kept unsigned until the range check, so that a huge rate is refused rather than turned
    // negative.
    const std::uint32_t rate = read32(fmt + 4);
    layout.bits = read16(fmt + 14);
    const std::uint16_t blockAlign = read16(fmt + 12);
    if (layout.channels == 0)
        return "it has 0 channels";
    if (layout.channels > 2)
        return "it has " + std::to_string(layout.channels) + " channels (only mono and stereo are played)";
    if (rate == 0 || rate > kMaxSampleRate)
        return "its sample rate " + std::to_string(rate) + " is out of range";
    if (layout.bits != 8 && layout.bits != 16)
        return std::to_string(layout.bits) + "-bit samples are not supported (only 8 and 16)";
    // WavStream steps by channels times bits / 8, so the header must agree: 16-bit stereo needs a
    // block size of 4.
    if (blockAlign != layout.channels * layout.bits / 8)
        return "its block size " + std::to_string(blockAlign) + " does not match " +
               std::to_string(layout.channels) + " channels of " + std::to_string(layout.bits) + " bits";
    layout.sampleRate = static_cast<int>(rate);
    return {};
}

// Walks the chunks: the format first, then the samples. Empty when both were found and fit the file.
std::string findLayout(const std::vector<std::uint8_t>& bytes, WavLayout& layout) {
    if (!looksLikeWav(bytes))
        return bytes.empty() ? "the file is empty" : "it is not a RIFF/WAVE file";
    bool haveFormat = false;
    // The first chunk follows the 12 bytes of "RIFF", a size and "WAVE". That size is not
    // consulted; the real length of `bytes` sets the bounds.
    std::size_t at = 12;
    // The first test keeps the unsigned subtraction from wrapping when the pad byte puts `at` one
    // past the end. The 8 bytes are a chunk's tag and size.
    while (at <= bytes.size() && bytes.size() - at >= 8) { // a last odd chunk may lack its pad byte
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = read32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t left = bytes.size() - body;
        if (tagIs(chunk, "fmt ")) {
            if (size > left)
                return "its format chunk runs past the end of the file";
            if (std::string problem = checkFormat(chunk + 8, size, layout); !problem.empty())
                return problem;
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            // The frame size comes from the format, so samples met before it cannot be measured.
            if (!haveFormat)
                return "its samples come before their format";
            if (size > left)
                return "its data chunk is truncated: " + std::to_string(left) + " of " +
                       std::to_string(size) + " bytes";
            // At least 1, since `checkFormat` refused 0 channels and widths other than 8 and 16;
            // the division below relies on that.
            const std::size_t frameBytes = static_cast<std::size_t>(layout.channels * layout.bits / 8);
            layout.dataOffset = body;
            // A partial frame at the end is dropped: 10 bytes of 4-byte frames make 2 frames.
            layout.frames = size / frameBytes;
            if (layout.frames == 0)
                return "it holds no samples";
            return {};
        }
        // Reached by the format chunk and by unknown ones, which are skipped. One that runs past
        // the end leaves nothing to walk to.
        if (size > left)
            break;
        // A 5-byte chunk at 12 has its body at 20, so the next chunk starts at 20 + 5 + 1 = 26.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return haveFormat ? "it has no data chunk" : "it has no format chunk";
}

class WavStream : public SoundStream {
  public:
    WavStream(std::vector<std::uint8_t> bytes, const WavLayout& layout)
        : SoundStream(layout.channels, layout.sampleRate), _bytes(std::move(bytes)), _layout(layout) {}

    std::size_t read(std::int16_t* out, std::size_t frames) override {
        // `_next` never passes `_layout.frames`, so the subtraction cannot wrap; at the end it
        // gives 0 frames.
        frames = std::min(frames, _layout.frames - _next);
        const std::size_t samples = frames * static_cast<std::size_t>(channels());
        const std::uint8_t* in = _bytes.data() + _layout.dataOffset +
                                 _next * static_cast<std::size_t>(channels() * _layout.bits / 8);
        if (_layout.bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            for (std::size_t i = 0; i < samples; ++i)
                out[i] = static_cast<std::int16_t>((in[i] - 128) * 256);
        } else {
            for (std::size_t i = 0; i < samples; ++i)
                out[i] = static_cast<std::int16_t>(read16(in + 2 * i));
        }
        _next += frames;
        return frames;
    }

    void rewind() override { _next = 0; }

  private:
    std::vector<std::uint8_t> _bytes;
    WavLayout _layout;
    std::size_t _next = 0;
};

} // namespace

bool looksLikeWav(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 12 && tagIs(bytes.data(), "RIFF") && tagIs(bytes.data() + 8, "WAVE");
}

std::unique_ptr<SoundStream> openWav(std::vector<std::uint8_t> bytes, std::string& error) {
    WavLayout layout;
    error = findLayout(bytes, layout);
    if (!error.empty())
        return nullptr;
    // The layout holds an offset rather than a pointer, so it stays right when the bytes move into
    // the stream.
    return std::make_unique<WavStream>(std::move(bytes), layout);
}

} // namespace engine
