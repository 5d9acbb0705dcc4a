// The decoder for the pictures the game ships: whole-buffer inflate with libdeflate, then the five
// PNG row filters undone in place and the samples spread to 8-bit RGBA. Anything it does not know
// for certain how libpng would read goes to libpng instead, so both decoders agree on every file.
#include "engine/image/PngDecoders.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace engine::png {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// PNG keeps chunk lengths, widths and heights to 31 bits, so readHeader() uses this bound as well.
constexpr std::uint32_t kLargestChunk = 0x7fffffff;
// Deflate turns each byte into at most 1032; an image whose data could not fill its rows even so is
// refused before its rows are allocated.
constexpr std::uint64_t kMostInflation = 1032;
// Scratch buffers past this size are given back after the picture rather than kept for the next.
constexpr std::size_t kScratchKept = 64u << 20;

// The values are PNG's own colour types, so the header's byte compares with them directly.
enum Colour { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// The bytes are widened before shifting: a std::uint8_t promotes to int, where << 24 can reach the
// sign bit. The bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint16_t bigEndian16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

bool named(const std::uint8_t* type, const char (&name)[5]) {
    return std::memcmp(type, name, 4) == 0;
}

// A palette pixel counts as one sample, its index.
int channelsOf(int colour) {
    switch (colour) {
    case Grey:
    case Palette:
        return 1;
    case GreyAlpha:
        return 2;
    case Rgb:
        return 3;
    case Rgba:
        return 4;
    default:
        return 0;
    }
}

// Depths under 8 pass only for one-sample pixels, so everywhere else in the decoder a pixel begins
// on a whole byte.
bool depthAllowed(int colour, int depth) {
    switch (colour) {
    case Grey:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Palette:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Rgb:
    case GreyAlpha:
    case Rgba:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Points into the caller's file bytes and owns nothing, so it is good only as long as they are.
struct Span {
    const std::uint8_t* data;
    std::size_t size;
};

// What the chunks say, checked as far as this decoder relies on it.
struct Layout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colour = 0;
    int paletteSize = 0;
    std::array<std::uint8_t, 256 * 4> palette{}; // RGBA, opaque unless tRNS says otherwise
    bool keyed = false;                          // grey or RGB with a transparent colour
    // Raw samples at the picture's own depth, compared before any scaling to 8 bits; grey uses the
    // first alone.
    std::array<std::uint16_t, 3> key{};
    std::vector<Span> data; // the IDAT chunks in order
    std::uint64_t dataSize = 0;
};

// The CRC covers the four type bytes and the body but not the length field, hence chunk + 4 and
// length + 4. The caller must have checked that the whole chunk lies inside the file.
bool crcMatches(const std::uint8_t* chunk, std::uint32_t length) {
    const std::uint32_t stored = bigEndian32(chunk + 8 + length);
    return static_cast<std::uint32_t>(libdeflate_crc32(0, chunk + 4, length + 4)) == stored;
}

// Reads 13 bytes, a length the caller has checked. Interlaced files fail here and so go to libpng.
bool readHeader(const std::uint8_t* body, Layout& layout) {
    layout.width = bigEndian32(body);
    layout.height = bigEndian32(body + 4);
    layout.depth = body[8];
    layout.colour = body[9];
    const bool plain = body[10] == 0 && body[11] == 0 && body[12] == 0; // deflate, adaptive, not interlaced
    return plain && layout.width > 0 && layout.height > 0 && layout.width <= kLargestChunk &&
           layout.height <= kLargestChunk && depthAllowed(layout.colour, layout.depth);
}

bool readPalette(const std::uint8_t* body, std::uint32_t length, Layout& layout) {
    // A palette may not hold more colours than the depth can index: at depth 2 that is 4 colours,
    // or 12 bytes. A palette in an RGB file, which PNG permits as a hint, also ends up with
    // libpng.
    if (layout.colour != Palette || layout.paletteSize > 0 || length == 0 || length % 3 != 0 ||
        length / 3 > (1u << layout.depth))
        return false;
    layout.paletteSize = static_cast<int>(length / 3);
    for (int i = 0; i < layout.paletteSize; ++i) {
        std::memcpy(&layout.palette[i * 4], body + i * 3, 3);
        layout.palette[i * 4 + 3] = 255;
    }
    return true;
}

bool readTransparency(const std::uint8_t* body, std::uint32_t length, Layout& layout) {
    // The highest sample value at this depth: 15 at 4 bits, 255 at 8.
    const std::uint32_t largest = layout.depth == 16 ? 0xffff : (1u << layout.depth) - 1;
    switch (layout.colour) {
    case Palette:
        // The palette must have come first. A list shorter than the palette is fine: the colours
        // past its end keep the 255 that readPalette() gave them.
        if (layout.paletteSize == 0 || length == 0 || length > static_cast<std::uint32_t>(layout.paletteSize))
            return false;
        for (std::uint32_t i = 0; i < length; ++i)
            layout.palette[i * 4 + 3] = body[i];
        return true;
    case Grey:
    case Rgb: {
        const std::uint32_t samples = layout.colour == Grey ? 1 : 3;
        if (length != samples * 2)
            return false;
        for (std::uint32_t i = 0; i < samples; ++i) {
            layout.key[i] = bigEndian16(body + i * 2);
            // A key with bits above the depth, such as 256 in an 8-bit picture, is left to libpng.
            if (layout.key[i] > largest)
                return false;
        }
        layout.keyed = true;
        return true;
    }
    default:
        return false;
    }
}

// Walks the chunks; false for anything left to libpng.
bool readLayout(const std::uint8_t* file, std::size_t size, Layout& layout) {
    if (size < sizeof kSignature || std::memcmp(file, kSignature, sizeof kSignature) != 0)
        return false;
    bool header = false;
    bool transparency = false;
    bool dataEnded = false;
    // A chunk takes 12 bytes besides its body: length, type and CRC. `at` never passes `size`,
    // because each length is checked against what is left, so the subtraction cannot wrap.
    for (std::size_t at = sizeof kSignature; size - at >= 12;) {
        const std::uint8_t* chunk = file + at;
        const std::uint32_t length = bigEndian32(chunk);
        // Subtracting from the size avoids a sum that could overflow. In a file of 100 bytes with
        // `at` at 33, a body of up to 55 bytes fits.
        if (length > kLargestChunk || length > size - at - 12)
            return false;
        const std::uint8_t* type = chunk + 4;
        const std::uint8_t* body = chunk + 8;
        at += 12 + static_cast<std::size_t>(length);
        const bool isData = named(type, "IDAT");
        // IDAT chunks must follow one another; once another chunk has come after them, a further
        // IDAT sends the file to libpng.
        if (!isData && !layout.data.empty())
            dataEnded = true;
        if (!header) {
            if (!named(type, "IHDR") || length != 13 || !crcMatches(chunk, length) ||
                !readHeader(body, layout))
                return false;
            header = true;
        } else if (isData) {
            if (dataEnded || !crcMatches(chunk, length))
                return false;
            // Empty chunks are left out, so a non-empty list means there are bytes to inflate, and
            // decodeLaidOut() can use its front.
            if (length > 0)
                layout.data.push_back({body, length});
            layout.dataSize += length;
        } else if (named(type, "IEND")) {
            break;
        } else if (named(type, "PLTE")) {
            if (dataEnded || !layout.data.empty() || !crcMatches(chunk, length) ||
                !readPalette(body, length, layout))
                return false;
        } else if (named(type, "tRNS")) {
            if (transparency || !layout.data.empty() || !crcMatches(chunk, length) ||
                !readTransparency(body, length, layout))
                return false;
            transparency = true;
        } else if ((type[0] & 0x20) == 0) {
            // A capital first letter, bit 0x20 clear, marks a chunk that a reader must understand.
            // The lower-case ones not handled above are skipped without a look at their CRC.
            return false; // a critical chunk this decoder does not know, or a second IHDR
        }
    }
    return header && !layout.data.empty() && (layout.colour != Palette || layout.paletteSize > 0);
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One for each thread, freed when the thread ends. Null if it could not be allocated, which
// decodeLaidOut() checks.
libdeflate_decompressor* decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> kept(
        libdeflate_alloc_decompressor());
    return kept.get();
}

// Buffers kept from one picture to the next on the thread that decodes.
struct Scratch {
    std::vector<std::uint8_t> compressed; // the IDAT chunks joined, when there are several
    std::vector<std::uint8_t> rows;       // the filtered rows, each after its filter byte
    // Swapping with a fresh vector gives the memory back, where clear() would keep the capacity.
    void trim() {
        for (std::vector<std::uint8_t>* buffer : {&compressed, &rows})
            if (buffer->capacity() > kScratchKept)
                std::vector<std::uint8_t>().swap(*buffer);
    }
};

Scratch& scratch() {
    thread_local Scratch kept;
    return kept;
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 15 that estimate is 15, so
// upLeft wins. Ties go to left, then up; the format fixes this order, and another would spoil the
// pixels.
int paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left);
    const int toUp = std::abs(p - up);
    const int toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// One row in place; `prior` is the row above, unfiltered (zeros above the first).
template <int Bpp>
bool unfilterRow(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t length) {
    // Bpp is the distance back to the same byte of the pixel on the left. Going left to right,
    // that byte is already restored when it is needed. The sums wrap at 256, as PNG asks: 200 +
    // 100 gives 44.
    switch (filter) {
    case 0:
        return true;
    // The first pixel has nothing to its left and stays as it is.
    case 1:
        for (std::size_t i = Bpp; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - Bpp]);
        return true;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);
        return true;
    // The two neighbours are added as ints, so 255 and 255 average to 255 instead of wrapping
    // before the halving.
    case 3:
        for (std::size_t i = 0; i < Bpp && i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + (prior[i] >> 1));
        for (std::size_t i = Bpp; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - Bpp] + prior[i]) >> 1));
        return true;
    case 4:
        // With left and upper left taken as 0, the Paeth choice comes down to the byte above.
        for (std::size_t i = 0; i < Bpp && i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);
        for (std::size_t i = Bpp; i < length; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + paeth(row[i - Bpp], prior[i], prior[i - Bpp]));
        return true;
    default:
        return false;
    }
}

// Rows must go from top to bottom, since each is restored from the finished row above. Each starts
// with its filter byte, so they lie rowBytes + 1 apart.
template <int Bpp> bool unfilterRows(std::uint8_t* rows, std::size_t rowBytes, std::uint32_t height) {
    std::vector<std::uint8_t> zeros(rowBytes, 0);
    const std::uint8_t* prior = zeros.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows + y * (rowBytes + 1);
        if (!unfilterRow<Bpp>(row[0], row + 1, prior, rowBytes))
            return false;
        prior = row + 1;
    }
    return true;
}

// Turns the run-time distance into a template constant for the inner loops. Besides the cases
// listed, only 8 can arrive, for 16-bit RGBA.
bool unfilter(std::uint8_t* rows, std::size_t rowBytes, std::uint32_t height, int bytesPerPixel) {
    switch (bytesPerPixel) {
    case 1:
        return unfilterRows<1>(rows, rowBytes, height);
    case 2:
        return unfilterRows<2>(rows, rowBytes, height);
    case 3:
        return unfilterRows<3>(rows, rowBytes, height);
    case 4:
        return unfilterRows<4>(rows, rowBytes, height);
    case 6:
        return unfilterRows<6>(rows, rowBytes, height);
    default:
        return unfilterRows<8>(rows, rowBytes, height);
    }
}

// A 16-bit sample to 8 bits, rounded exactly as libpng's png_set_scale_16 does.
std::uint8_t scaled(const std::uint8_t* sample) {
    const int high = sample[0];
    // The correction added to the high byte is -1, 0 or 1. 0x00ff gives 383 * 65535 >> 24 = 1, so
    // 1; 0xff00 gives -127 * 65535 >> 24 = -1, so 254.
    return static_cast<std::uint8_t>(high + (((sample[1] - high + 128) * 65535) >> 24));
}

// The sample at `index` of a row packed at 1, 2 or 4 bits, first pixel in the high bits.
unsigned packedSample(const std::uint8_t* row, std::uint32_t index, int depth) {
    // At depth 2, index 5 is in byte 1 with a shift of (3 - 1) * 2 = 4, the second pair of bits
    // from the top.
    const unsigned perByte = 8 / static_cast<unsigned>(depth);
    const unsigned shift = (perByte - 1 - index % perByte) * static_cast<unsigned>(depth);
    return (row[index / perByte] >> shift) & ((1u << depth) - 1);
}

void putPixel(std::uint8_t* to, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    to[0] = r;
    to[1] = g;
    to[2] = b;
    to[3] = a;
}

// The unfiltered row `row` as RGBA; false on a palette index past the palette.
bool spreadRow(const Layout& layout, const std::uint8_t* row, std::uint8_t* to) {
    const std::uint32_t width = layout.width;
    const bool wide = layout.depth == 16;
    switch (layout.colour) {
    case Palette:
        for (std::uint32_t x = 0; x < width; ++x, to += 4) {
            const unsigned index = layout.depth == 8 ? row[x] : packedSample(row, x, layout.depth);
            // Checked before the lookup: the palette array has room for 256 colours, but those
            // past paletteSize were never given by the file.
            if (index >= static_cast<unsigned>(layout.paletteSize))
                return false;
            std::memcpy(to, &layout.palette[index * 4], 4);
        }
        return true;
    case Grey:
        for (std::uint32_t x = 0; x < width; ++x, to += 4) {
            unsigned raw;
            std::uint8_t grey;
            if (wide) {
                raw = bigEndian16(row + x * 2);
                grey = scaled(row + x * 2);
            } else if (layout.depth == 8) {
                raw = grey = row[x];
            } else {
                raw = packedSample(row, x, layout.depth);
                // Spreads the range over 0 to 255 without a remainder: the factor is 255, 85 or 17
                // for depths 1, 2 and 4, so a 2-bit 2 becomes 170.
                grey = static_cast<std::uint8_t>(raw * (255 / ((1u << layout.depth) - 1)));
            }
            // Compared raw, because two different 16-bit greys can round to the same 8-bit one.
            const bool clear = layout.keyed && raw == layout.key[0];
            putPixel(to, grey, grey, grey, clear ? 0 : 255);
        }
        return true;
    case GreyAlpha:
        for (std::uint32_t x = 0; x < width; ++x, to += 4) {
            const std::uint8_t* p = row + x * (wide ? 4 : 2);
            const std::uint8_t grey = wide ? scaled(p) : p[0];
            putPixel(to, grey, grey, grey, wide ? scaled(p + 2) : p[1]);
        }
        return true;
    case Rgb:
        for (std::uint32_t x = 0; x < width; ++x, to += 4) {
            const std::uint8_t* p = row + x * (wide ? 6 : 3);
            // Starts out true only with a key, and the loop stops at the first sample that differs
            // from it.
            bool clear = layout.keyed;
            for (int c = 0; c < 3 && clear; ++c)
                clear = (wide ? bigEndian16(p + c * 2) : p[c]) == layout.key[c];
            if (wide)
                putPixel(to, scaled(p), scaled(p + 2), scaled(p + 4), clear ? 0 : 255);
            else
                putPixel(to, p[0], p[1], p[2], clear ? 0 : 255);
        }
        return true;
    default: // RGBA, 16 bits: 8-bit RGBA is moved in place instead
        for (std::uint32_t x = 0; x < width * 4; ++x)
            to[x] = scaled(row + x * 2);
        return true;
    }
}

Outcome decodeLaidOut(const Layout& layout, DecodedPicture& out) {
    const int bitsPerPixel = channelsOf(layout.colour) * layout.depth;
    // Rounded up to whole bytes: 9 pixels of 1 bit take 2.
    const std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * bitsPerPixel + 7) / 8;
    const std::size_t filteredSize = (rowBytes + 1) * layout.height;
    const std::size_t pictureSize = static_cast<std::size_t>(layout.width) * layout.height * 4;
    // 8-bit RGBA is already in the output's form, so it is inflated straight into out.rgba and
    // needs no second buffer.
    const bool inPlace = layout.colour == Rgba && layout.depth == 8;
    Scratch& kept = scratch();

    const std::uint8_t* compressed = layout.data.front().data;
    // libdeflate wants its input in one piece, so several chunks are joined; a single one is read
    // where it lies in the file.
    if (layout.data.size() > 1) {
        kept.compressed.resize(layout.dataSize);
        std::size_t at = 0;
        for (const Span& span : layout.data) {
            std::memcpy(kept.compressed.data() + at, span.data, span.size);
            at += span.size;
        }
        compressed = kept.compressed.data();
    }
    std::vector<std::uint8_t>& rows = inPlace ? out.rgba : kept.rows;
    rows.resize(filteredSize);

    libdeflate_decompressor* inflater = decompressor();
    std::size_t used = 0;
    std::size_t produced = 0;
    // Because `produced` is passed, libdeflate reports success even for a stream that ends early,
    // so the size has to be compared too.
    if (!inflater ||
        libdeflate_zlib_decompress_ex(inflater, compressed, layout.dataSize, rows.data(), filteredSize, &used,
                                      &produced) != LIBDEFLATE_SUCCESS ||
        produced != filteredSize)
        return Outcome::NotHandled;
    // Pixels smaller than a byte are filtered at a distance of 1: for 1-bit grey, 1 / 8 is 0 and
    // is raised to 1.
    if (!unfilter(rows.data(), rowBytes, layout.height, std::max(1, bitsPerPixel / 8)))
        return Outcome::NotHandled;

    // Going from the top, a row lands only on bytes already moved or on its own, which is why
    // memmove is needed for the overlap.
    if (inPlace) {
        // Each row moves down over the filter bytes before it.
        for (std::size_t y = 0; y < layout.height; ++y)
            std::memmove(rows.data() + y * rowBytes, rows.data() + y * (rowBytes + 1) + 1, rowBytes);
        // Cuts off the one byte per row left at the end: a 2 x 2 picture shrinks from 18 bytes to
        // 16.
        rows.resize(pictureSize);
    } else {
        out.rgba.resize(pictureSize);
        const std::size_t outRow = static_cast<std::size_t>(layout.width) * 4;
        for (std::size_t y = 0; y < layout.height; ++y)
            if (!spreadRow(layout, rows.data() + y * (rowBytes + 1) + 1, out.rgba.data() + y * outRow))
                return Outcome::NotHandled;
    }
    out.width = static_cast<int>(layout.width);
    out.height = static_cast<int>(layout.height);
    return Outcome::Decoded;
}

} // namespace

// NotHandled hands the file on to libpng, while Refused is final and comes with out.error set.
// Unless the picture was decoded, `out` goes back without pixels or size.
Outcome decodeCommon(const std::uint8_t* data, std::size_t size, std::uint64_t byteBudget,
                     DecodedPicture& out) {
    Layout layout;
    if (!readLayout(data, size, layout))
        return Outcome::NotHandled;
    // Must come before decodeLaidOut(): the limits keep its size products and the casts to int in
    // range.
    if (refuseForSize(layout.width, layout.height, byteBudget, out))
        return Outcome::Refused;
    const int bitsPerPixel = channelsOf(layout.colour) * layout.depth;
    const std::uint64_t filteredSize =
        ((static_cast<std::uint64_t>(layout.width) * bitsPerPixel + 7) / 8 + 1) * layout.height;
    // 100 bytes of data allow at most 101 * 1032 = 104,232 bytes of rows, so a 1000 x 1000 RGBA
    // picture at 8 bits, needing 4,001,000, is refused.
    if (filteredSize > (layout.dataSize + 1) * kMostInflation) {
        out.error = "its image data (" + std::to_string(layout.dataSize) + " bytes) is too short for " +
                    std::to_string(layout.width) + " x " + std::to_string(layout.height) + " pixels";
        return Outcome::Refused;
    }
    Outcome outcome = Outcome::NotHandled;
    try {
        outcome = decodeLaidOut(layout, out);
    } catch (const std::bad_alloc&) {
        out.error = outOfMemory(layout.width, layout.height);
        outcome = Outcome::Refused;
    }
    // Placed after the catch, so large buffers are given back after a failed allocation as well.
    scratch().trim();
    // A failed try can leave half-filled rows in out.rgba, which must not pass for a picture.
    if (outcome != Outcome::Decoded) {
        out.rgba = {};
        out.width = out.height = 0;
    }
    return outcome;
}

} // namespace engine::png
