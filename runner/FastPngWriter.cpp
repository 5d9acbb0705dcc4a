/*
 * Builds a whole PNG in memory and writes it to disk in one go. write() copies the pixels into
 * _rows, compresses those straight into their place in _file, and puts each chunk's frame around
 * data that already stands there. The compressor and both buffers are members reused by each call,
 * so calls on one writer must not overlap.
 */
#include "FastPngWriter.h"

#include <libdeflate.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kFastest = 1;
constexpr std::size_t kChunkFrame = 12; // length, type, CRC
// Chunk lengths are 31-bit.
constexpr std::size_t kLargestChunk = 0x7fffffff;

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
    // The CRC covers the type and the data but not the length, so both must be in place before
    // this line. With no data, as for IEND, it covers just the four type bytes.
    putBigEndian(at + 8 + length, static_cast<std::uint32_t>(libdeflate_crc32(0, at + 4, length + 4)));
}

} // namespace

FastPngWriter::FastPngWriter() : _compressor(libdeflate_alloc_compressor(kFastest)) {}

FastPngWriter::~FastPngWriter() {
    libdeflate_free_compressor(_compressor);
}

std::string FastPngWriter::write(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    if (!_compressor)
        return "no memory for the compressor";
    if (width <= 0 || height <= 0 || !rgba)
        return "empty picture";
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Checked before anything is allocated. A 768 × 1024 picture needs (3072 + 1) × 1024 =
    // 3,146,752 bytes here.
    if ((row + 1) * static_cast<std::size_t>(height) > kLargestChunk)
        return "too large for one PNG chunk";

    _rows.resize((row + 1) * static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        _rows[y * (row + 1)] = 0; // filter: none
        std::memcpy(&_rows[y * (row + 1) + 1], rgba + y * row, row);
    }

    // 8 + 12 + 13 = 33 bytes, so IDAT starts at byte 33 and its data at byte 41.
    const std::size_t header = sizeof kSignature + kChunkFrame + 13;
    const std::size_t bound = libdeflate_zlib_compress_bound(_compressor, _rows.size());
    _file.resize(header + kChunkFrame + bound + kChunkFrame);
    std::uint8_t* out = _file.data();
    std::memcpy(out, kSignature, sizeof kSignature);
    std::uint8_t* ihdr = out + sizeof kSignature;
    putBigEndian(ihdr + 8, static_cast<std::uint32_t>(width));
    putBigEndian(ihdr + 12, static_cast<std::uint32_t>(height));
    const std::uint8_t format[5] = {8, 6, 0, 0, 0}; // 8-bit RGBA, deflate, no filter choice, no interlace
    std::memcpy(ihdr + 16, format, sizeof format);
    frameChunk(ihdr, "IHDR", 13);

    std::uint8_t* idat = out + header;
    const std::size_t compressed =
        libdeflate_zlib_compress(_compressor, _rows.data(), _rows.size(), idat + 8, bound);
    if (compressed == 0 || compressed > kLargestChunk)
        return "does not compress into one PNG chunk";
    frameChunk(idat, "IDAT", compressed);
    // IEND follows the bytes really compressed, not the reserved bound, so the file is 57 +
    // compressed bytes long and the rest of _file is not written.
    std::uint8_t* iend = idat + kChunkFrame + compressed;
    frameChunk(iend, "IEND", 0);
    const std::size_t size = static_cast<std::size_t>(iend + kChunkFrame - out);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return std::strerror(errno);
    // The flush pushes out what stdio still buffers, so a full disk is reported here.
    if (std::fwrite(out, 1, size, file.get()) != size || std::fflush(file.get()) != 0)
        return std::strerror(errno);
    return {};
}
