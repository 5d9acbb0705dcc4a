/*
 * Builds a complete PNG in memory from RGBA pixels and, on request, saves it to disk. Rows are
 * first copied or filtered into one buffer, which is then deflated straight to its final place in
 * the output, and the chunk frames are written around the data. Both buffers belong to the encoder
 * and are overwritten by the next picture. Failures come back as text, an empty string meaning
 * success.
 */
#include "engine/image/PngEncoder.h"

#include "engine/base/WholeFile.h"

#include <libdeflate.h>

#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkFrame = 12; // length, type, CRC
// libdeflate's levels go from 0 to 12.
constexpr int kMostLevel = 12;
// Chunk lengths are 31-bit.
constexpr std::size_t kLargestChunk = 0x7fffffff;

// PNG stores integers high byte first: a width of 800 (0x320) becomes 00 00 03 20.
void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

// A chunk whose data already stands at `at + 8`: its length, type and CRC around it.
void frameChunk(std::uint8_t* at, const char (&type)[5], std::size_t length) {
    putBigEndian(at, static_cast<std::uint32_t>(length));
    std::memcpy(at + 4, type, 4);
    // The CRC covers type and data but not the length, so both must be in place before this line.
    putBigEndian(at + 8 + length, static_cast<std::uint32_t>(libdeflate_crc32(0, at + 4, length + 4)));
}

void filterRows(PngRowFilter filter, const std::uint8_t* rgba, std::size_t row, std::size_t height,
                std::uint8_t* out) {
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* to = out + y * (row + 1);
        const std::uint8_t* from = rgba + y * row;
        // The first row has no row above it, and `from - row` would point before the picture, so
        // it is stored unfiltered.
        if (filter == PngRowFilter::None || y == 0) {
            to[0] = 0;
            std::memcpy(to + 1, from, row);
            continue;
        }
        to[0] = 2; // up
        const std::uint8_t* above = from - row;
        // Differences wrap modulo 256: 3 below 250 is stored as 9, and a decoder gets 259, that is
        // 3, back.
        for (std::size_t i = 0; i < row; ++i)
            to[1 + i] = static_cast<std::uint8_t>(from[i] - above[i]);
    }
}

} // namespace

PngEncoder::PngEncoder(int level, PngRowFilter filter)
    : _level(level), _filter(filter), _compressor(libdeflate_alloc_compressor(level)) {}

PngEncoder::~PngEncoder() {
    libdeflate_free_compressor(_compressor);
}

std::string PngEncoder::encode(int width, int height, const std::uint8_t* rgba) {
    _file.clear();
    if (!_compressor)
        return _level < 0 || _level > kMostLevel
                   ? "no compression level " + std::to_string(_level) + " (0 to 12)"
                   : "no memory for the compressor";
    if (width <= 0 || height <= 0 || !rgba)
        return "empty picture";
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // With a 64-bit size_t the product cannot overflow: the largest int sides give (2^33 - 3) ×
    // (2^31 - 1), just under 2^64.
    if ((row + 1) * static_cast<std::size_t>(height) > kLargestChunk)
        return "too large for one PNG chunk";

    _rows.resize((row + 1) * static_cast<std::size_t>(height));
    filterRows(_filter, rgba, row, static_cast<std::size_t>(height), _rows.data());

    const std::size_t header = sizeof kSignature + kChunkFrame + 13;
    const std::size_t bound = libdeflate_zlib_compress_bound(_compressor, _rows.size());
    // Sized for the worst case, since the compressed length is not known yet; the unused tail is
    // cut off at the end.
    _file.resize(header + kChunkFrame + bound + kChunkFrame);
    std::uint8_t* out = _file.data();
    std::memcpy(out, kSignature, sizeof kSignature);
    std::uint8_t* ihdr = out + sizeof kSignature;
    putBigEndian(ihdr + 8, static_cast<std::uint32_t>(width));
    putBigEndian(ihdr + 12, static_cast<std::uint32_t>(height));
    const std::uint8_t format[5] = {8, 6, 0, 0, 0}; // 8-bit RGBA, deflate, adaptive filters, no interlace
    std::memcpy(ihdr + 16, format, sizeof format);
    frameChunk(ihdr, "IHDR", 13);

    std::uint8_t* idat = out + header;
    const std::size_t compressed =
        libdeflate_zlib_compress(_compressor, _rows.data(), _rows.size(), idat + 8, bound);
    // Checked again after compression because data that does not compress grows slightly, so rows
    // just under the limit may end above it.
    if (compressed == 0 || compressed > kLargestChunk) {
        _file.clear();
        return "does not compress into one PNG chunk";
    }
    frameChunk(idat, "IDAT", compressed);
    std::uint8_t* iend = idat + kChunkFrame + compressed;
    frameChunk(iend, "IEND", 0);
    _file.resize(static_cast<std::size_t>(iend + kChunkFrame - out));
    return {};
}

std::string PngEncoder::writeFile(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    if (std::string why = encode(width, height, rgba); !why.empty())
        return why;
    // Begun only after encoding succeeded, so a picture that cannot be encoded leaves `path`
    // untouched.
    WholeFile file;
    if (std::string why; !file.begin(path, why))
        return why;
    return file.complete(_file);
}

} // namespace engine
