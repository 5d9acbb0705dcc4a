// PNG decoding: every colour type and bit depth gives the stored values as 8-bit RGBA (a 16-bit export
// looks as its 8-bit twin), the same through the game's own decoder and through libpng; hostile files
// are refused with a reason instead of allocating what they claim.
#include "engine/image/PngCodec.h"
#include "engine/image/PngDecoders.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgba = std::array<std::uint8_t, 4>;

// Each format in the table is drawn with the same 13 by 9 pattern of at most four colours, and the
// pixels it should give are worked out without any decoder. encodeAs packs the samples by hand and
// has libpng write them to memory; the tests then decode those bytes and compare them with
// expectedPixels. Both sides take their colours from coloursFor and their layout from colourAt, so
// a change to either function moves file and expectation together. The later tests build a file
// directly or damage a small valid one, keeping its checksums right so that only the intended
// defect is met.
enum class Transparency { None, Table, Key };

// One row of the test table. With Table the alphas go with the palette entries; with Key one
// stored colour is clear and the rest are opaque. Fields left out mean an opaque picture that is
// not interlaced.
struct Format {
    const char* name;
    int colour; // a PNG_COLOR_TYPE_*
    int depth;
    Transparency transparency = Transparency::None;
    bool interlaced = false;
};

// The four colours a picture of this format is drawn with: what decoding must give back.
std::array<Rgba, 4> coloursFor(const Format& f) {
    // The greys below 8 bits are exact multiples of the sample step, so they survive the trip
    // through sampleOf. At 2 bits the step is 85, giving samples 0, 1, 2 and 3.
    if (f.colour == PNG_COLOR_TYPE_GRAY || f.colour == PNG_COLOR_TYPE_GRAY_ALPHA) {
        // Greys a 1, 2 or 4-bit sample can hold; any grey at 8 and 16 bits.
        const std::array<std::uint8_t, 4> greys =
            f.depth == 1   ? std::array<std::uint8_t, 4>{0, 255, 255, 0}
            : f.depth == 2 ? std::array<std::uint8_t, 4>{0, 85, 170, 255}
            : f.depth == 4 ? std::array<std::uint8_t, 4>{0, 102, 170, 255}
                           : std::array<std::uint8_t, 4>{166, 90, 134, 7};
        std::array<Rgba, 4> out{};
        for (int i = 0; i < 4; ++i)
            out[i] = {greys[i], greys[i], greys[i], 255};
        // One half-clear and one fully clear colour, so an alpha that is dropped or only treated
        // as on or off shows up. The clear colour keeps its grey, which decoding must not blank.
        if (f.colour == PNG_COLOR_TYPE_GRAY_ALPHA)
            out[1][3] = 128, out[2][3] = 0;
        // The key is taken from colour 3, and every pixel with that grey turns clear. At 1 bit
        // colours 0 and 3 are both black, so colour 0 has to be clear too.
        if (f.transparency == Transparency::Key)
            out[3][3] = 0, out[0][3] = greys[0] == greys[3] ? 0 : 255;
        return out;
    }
    // Only the first two are drawn at 1 bit. The last differs from black by 1 in blue alone, so a
    // key test that ignores one channel or rounds would be off.
    std::array<Rgba, 4> out{{{166, 90, 134, 255}, {12, 200, 60, 255}, {255, 255, 255, 255}, {0, 0, 1, 255}}};
    if (f.colour == PNG_COLOR_TYPE_RGBA || f.transparency == Transparency::Table)
        out[1][3] = 128, out[2][3] = 0;
    if (f.transparency == Transparency::Key)
        out[3][3] = 0;
    return out;
}

constexpr int kWidth = 13; // not a whole number of bytes at 1, 2 or 4 bits; odd for the interlace passes
constexpr int kHeight = 9;

// The x * y term makes the step between neighbours change from row to row. With four colours row 0
// runs 0, 3, 2, 1 and repeats, while row 1 is colour 1 throughout, so shifted or swapped rows do
// not match by chance.
int colourAt(int x, int y, int colours) {
    return (x * 3 + y * 5 + x * y) % colours;
}

// A 1-bit sample has only two values. encodeAs also uses this count as the palette size, so the
// indices drawn stay inside the palette.
int coloursOf(const Format& f) {
    return f.depth == 1 ? 2 : 4;
}

// The picture the file holds, as decoding must give it.
Bytes expectedPixels(const Format& f) {
    const std::array<Rgba, 4> colours = coloursFor(f);
    Bytes out;
    // Rows go from top to bottom with four bytes a pixel and no padding: 13 * 9 * 4 = 468 bytes.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (std::uint8_t v : colours[colourAt(x, y, coloursOf(f))])
                out.push_back(v);
    return out;
}

// Adds one sample to a packed PNG row. The value must fit in the depth, and bitsUsed must start at
// 0 for each row, because a PNG row begins on a fresh byte; it is only advanced for depths below
// 8.
void appendSample(Bytes& row, int depth, unsigned value, int& bitsUsed) {
    if (depth == 16) {
        // PNG stores 16-bit samples with the high byte first.
        row.push_back(static_cast<std::uint8_t>(value >> 8));
        row.push_back(static_cast<std::uint8_t>(value));
    } else if (depth == 8) {
        row.push_back(static_cast<std::uint8_t>(value));
    } else {
        // A new zero byte is needed whenever the earlier ones are full; the bits left over at the
        // end of a row stay 0.
        if (bitsUsed % 8 == 0)
            row.push_back(0);
        // The leftmost pixel takes the highest bits. At 2 bits, samples 1 and 3 are shifted by 6
        // and 4, giving 0x40 and then 0x70.
        row.back() = static_cast<std::uint8_t>(row.back() | value << (8 - depth - bitsUsed % 8));
        bitsUsed += depth;
    }
}

// An 8-bit value as a sample of `depth` bits: v·257 at 16 bits, scaled down below 8.
unsigned sampleOf(std::uint8_t value, int depth) {
    // Below 8 bits the divisor is the gap between neighbouring levels: 255 / 15 = 17 at 4 bits, so
    // 102 becomes 6. At 16 bits 166 becomes 0xA6A6, the same byte twice, which goes back to 166
    // exactly.
    return depth == 16 ? value * 257u : depth == 8 ? value : value / (255u / ((1u << depth) - 1));
}

// libpng's output call-back: the io pointer is the vector given to png_set_write_fn, and each call
// appends to it.
void writeBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Nothing is buffered, but the function is still passed, because with a null one libpng may fall
// back to its own flush, which takes the io pointer for a FILE.
void flush(png_structp) {}

// What libpng needs besides the header. The row pointers borrow buffers owned by encodeAs, which
// must stay in place until the write returns; a paletteSize of 0 means no palette is written.
struct Chunks {
    png_color palette[4] = {};
    png_byte alphas[4] = {};
    int paletteSize = 0;
    png_color_16 key{};
    std::vector<png_bytep> rows;
};

// The vectors live in the caller and come in by reference, so a libpng error that jumps back here
// skips no destructor. On false, out may hold the start of a file.
bool writeWithLibpng(const Format& f, Chunks& chunks, Bytes& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a non-zero value. The two
    // pointers are set before it and not changed until they are destroyed, so they are still valid
    // in this branch.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, writeBytes, flush);
    png_set_IHDR(png, info, kWidth, kHeight, f.depth, f.colour,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // These calls only store the data; png_write_info puts it out in the order PNG requires, with
    // the palette before the transparency that refers to its entries.
    if (chunks.paletteSize > 0)
        png_set_PLTE(png, info, chunks.palette, chunks.paletteSize);
    if (chunks.paletteSize > 0 && f.transparency == Transparency::Table)
        png_set_tRNS(png, info, chunks.alphas, chunks.paletteSize, nullptr);
    // The key is compared with the samples as stored, so it is given at the file's own depth and
    // not as an 8-bit colour.
    if (f.transparency == Transparency::Key)
        png_set_tRNS(png, info, nullptr, 0, &chunks.key);
    png_write_info(png, info);
    // Takes the whole picture at once, since the interlaced formats go over the rows in several
    // passes.
    png_write_image(png, chunks.rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the picture of expectedPixels(f) in format f with libpng's writer.
Bytes encodeAs(const Format& f) {
    const std::array<Rgba, 4> colours = coloursFor(f);
    const int count = coloursOf(f);
    std::vector<Bytes> rows;
    for (int y = 0; y < kHeight; ++y) {
        Bytes row;
        int bits = 0;
        for (int x = 0; x < kWidth; ++x) {
            const int which = colourAt(x, y, count);
            const Rgba& c = colours[which];
            // A palette pixel stores the index alone; its colour and alpha go into the chunks
            // built below.
            if (f.colour == PNG_COLOR_TYPE_PALETTE) {
                appendSample(row, f.depth, static_cast<unsigned>(which), bits);
                continue;
            }
            // Grey stores one channel, taken from red, which coloursFor sets equal to green and
            // blue. Alpha, where the format has it, follows the colour samples.
            const int samples = (f.colour & PNG_COLOR_MASK_COLOR) ? 3 : 1;
            for (int s = 0; s < samples; ++s)
                appendSample(row, f.depth, sampleOf(c[s], f.depth), bits);
            if (f.colour & PNG_COLOR_MASK_ALPHA)
                appendSample(row, f.depth, sampleOf(c[3], f.depth), bits);
        }
        rows.push_back(row);
    }

    Chunks chunks;
    // The entries are in the order of the indices drawn. The alphas are filled in for every
    // palette, but written only for formats with Transparency::Table.
    if (f.colour == PNG_COLOR_TYPE_PALETTE) {
        chunks.paletteSize = count;
        for (int i = 0; i < count; ++i) {
            chunks.palette[i] = {colours[i][0], colours[i][1], colours[i][2]};
            chunks.alphas[i] = colours[i][3];
        }
    } else if (f.transparency == Transparency::Key) {
        // Colour 3 is the one coloursFor makes clear. For RGB the key is 0, 0, 1 at 8 bits and 0,
        // 0, 257 at 16. libpng reads gray for grey files and the other three for colour files, so
        // both are filled.
        const Rgba& clear = colours[3];
        chunks.key.gray = static_cast<png_uint_16>(sampleOf(clear[0], f.depth));
        chunks.key.red = chunks.key.gray;
        chunks.key.green = static_cast<png_uint_16>(sampleOf(clear[1], f.depth));
        chunks.key.blue = static_cast<png_uint_16>(sampleOf(clear[2], f.depth));
    }
    // The pointers are taken once all rows are built, and rows is not touched again before the
    // write ends.
    for (Bytes& row : rows)
        chunks.rows.push_back(row.data());
    Bytes out;
    EXPECT_TRUE(writeWithLibpng(f, chunks, out)) << f.name;
    return out;
}

// Runs its tests once for each Format in the table below.
class PngFormatTest : public ::testing::TestWithParam<Format> {};

} // namespace

TEST_P(PngFormatTest, DecodesToTheStoredColours) {
    const Format& f = GetParam();
    const Bytes file = encodeAs(f);
    const Bytes expected = expectedPixels(f);
    // The same bytes go through both decoders, and each result is held against the computed pixels
    // and not against the other, so an error they share would still show.
    for (const DecodedPicture& picture : {decodePng(file), decodePngWithLibpng(file)}) {
        ASSERT_EQ(picture.error, "");
        EXPECT_EQ(picture.width, kWidth);
        EXPECT_EQ(picture.height, kHeight);
        EXPECT_EQ(picture.rgba, expected);
    }
}

// The game's own decoder takes every file that is not interlaced; libpng the others.
TEST_P(PngFormatTest, TheCommonDecoderTakesWhatIsNotInterlaced) {
    const Format& f = GetParam();
    const Bytes file = encodeAs(f);
    DecodedPicture picture;
    // Called directly, because decodePng's result alone does not tell which decoder produced it.
    const png::Outcome outcome = png::decodeCommon(file.data(), file.size(), kNoPictureBudget, picture);
    EXPECT_EQ(outcome, f.interlaced ? png::Outcome::NotHandled : png::Outcome::Decoded);
    if (outcome == png::Outcome::Decoded) {
        EXPECT_EQ(picture.rgba, expectedPixels(f));
    }
}

// Covers every pair of colour type and depth that PNG allows, then adds the transparent and
// interlaced variants. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, PngFormatTest,
    ::testing::Values(Format{"palette_1", PNG_COLOR_TYPE_PALETTE, 1},
                      Format{"palette_2", PNG_COLOR_TYPE_PALETTE, 2},
                      Format{"palette_4", PNG_COLOR_TYPE_PALETTE, 4},
                      Format{"palette_8", PNG_COLOR_TYPE_PALETTE, 8},
                      Format{"palette_1_alpha", PNG_COLOR_TYPE_PALETTE, 1, Transparency::Table},
                      Format{"palette_2_alpha", PNG_COLOR_TYPE_PALETTE, 2, Transparency::Table},
                      Format{"palette_4_alpha", PNG_COLOR_TYPE_PALETTE, 4, Transparency::Table},
                      Format{"palette_8_alpha", PNG_COLOR_TYPE_PALETTE, 8, Transparency::Table},
                      Format{"grey_1", PNG_COLOR_TYPE_GRAY, 1}, Format{"grey_2", PNG_COLOR_TYPE_GRAY, 2},
                      Format{"grey_4", PNG_COLOR_TYPE_GRAY, 4}, Format{"grey_8", PNG_COLOR_TYPE_GRAY, 8},
                      Format{"grey_16", PNG_COLOR_TYPE_GRAY, 16},
                      Format{"grey_8_key", PNG_COLOR_TYPE_GRAY, 8, Transparency::Key},
                      Format{"grey_16_key", PNG_COLOR_TYPE_GRAY, 16, Transparency::Key},
                      Format{"grey_alpha_8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                      Format{"grey_alpha_16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
                      Format{"rgb_8", PNG_COLOR_TYPE_RGB, 8}, Format{"rgb_16", PNG_COLOR_TYPE_RGB, 16},
                      Format{"rgb_8_key", PNG_COLOR_TYPE_RGB, 8, Transparency::Key},
                      Format{"rgb_16_key", PNG_COLOR_TYPE_RGB, 16, Transparency::Key},
                      Format{"rgba_8", PNG_COLOR_TYPE_RGBA, 8}, Format{"rgba_16", PNG_COLOR_TYPE_RGBA, 16},
                      Format{"rgba_8_interlaced", PNG_COLOR_TYPE_RGBA, 8, Transparency::None, true},
                      Format{"palette_4_interlaced", PNG_COLOR_TYPE_PALETTE, 4, Transparency::Table, true},
                      Format{"grey_16_interlaced", PNG_COLOR_TYPE_GRAY, 16, Transparency::None, true}),
    [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// 16-bit samples that are not v·257 round to 8 bits the same in both decoders.
TEST(PngDecode, SixteenBitSamplesRoundAsLibpngRoundsThem) {
    Bytes file;
    {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
        png_set_write_fn(png, &file, writeBytes, flush);
        // 256 * 64 pixels of four samples make 65536 samples, one for each possible 16-bit value.
        png_set_IHDR(png, info, 256, 64, 16, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        Bytes row(256 * 8);
        for (int y = 0; y < 64; ++y) {
            for (int i = 0; i < 256 * 4; ++i) {
                // i * 64 + y takes each number from 0 to 65535 once. Multiplying by an odd number
                // modulo 65536 only reorders them, so every 16-bit value occurs exactly once,
                // spread over rows and channels. The second sample row has i = 0, y = 1 first,
                // which gives 40503, stored as 0x9E, 0x37. The largest product still fits in 32
                // unsigned bits.
                const unsigned v = static_cast<unsigned>(i * 64 + y) * 40503u % 65536u;
                row[i * 2] = static_cast<std::uint8_t>(v >> 8);
                row[i * 2 + 1] = static_cast<std::uint8_t>(v);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
    }
    // The outcome must be Decoded, or the comparison below would not be between two different
    // decoders.
    DecodedPicture common;
    ASSERT_EQ(png::decodeCommon(file.data(), file.size(), kNoPictureBudget, common), png::Outcome::Decoded);
    const DecodedPicture general = decodePngWithLibpng(file);
    ASSERT_EQ(general.error, "");
    EXPECT_EQ(common.rgba, general.rgba);
}

namespace {

// Encoded on first use and then shared. Tests that alter it work on a copy.
const Bytes& smallPicture() {
    static const Bytes file = encodeAs({"rgba_8", PNG_COLOR_TYPE_RGBA, 8});
    return file;
}

// `file` with a chunk of `type` claiming `length` bytes put in after the header, holding `body` and
// the checksum of what it holds.
Bytes withChunk(Bytes file, const char* type, std::uint32_t length, const Bytes& body) {
    // Four bytes of length and four of type come before the body. The length written is the
    // claimed one, which need not match body.size().
    Bytes chunk(8 + body.size());
    for (int i = 0; i < 4; ++i) {
        chunk[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
        chunk[4 + i] = static_cast<std::uint8_t>(type[i]);
    }
    std::copy(body.begin(), body.end(), chunk.begin() + 8);
    // A PNG checksum covers type and body but not the length, hence the start at byte 4.
    const std::uint32_t crc =
        static_cast<std::uint32_t>(libdeflate_crc32(0, chunk.data() + 4, chunk.size() - 4));
    for (int i = 0; i < 4; ++i)
        chunk.push_back(static_cast<std::uint8_t>(crc >> (24 - 8 * i)));
    // The signature is 8 bytes; the header chunk is 13 bytes of data with 12 of length, type and
    // checksum around it. The new chunk therefore starts at byte 33.
    const std::size_t afterHeader = 8 + 12 + 13;
    file.insert(file.begin() + afterHeader, chunk.begin(), chunk.end());
    return file;
}

} // namespace

TEST(PngDecode, AChunkClaimingMoreThanTheFileHoldsIsRefused) {
    for (const char* type : {"sPLT", "zTXt", "iCCP", "IDAT", "abCd"}) {
        // 1600 MiB is below PNG's limit of 2^31 - 1 for a chunk, so the length is legal in itself
        // and wrong only for a file this small. The types include image data, known optional
        // chunks and an unknown one, as they may take different paths.
        const Bytes file = withChunk(smallPicture(), type, 1600u << 20, {'p', 'a', 'l', 0, 8});
        const DecodedPicture picture = decodePng(file);
        EXPECT_NE(picture.error, "") << type;
        EXPECT_TRUE(picture.rgba.empty()) << type;
    }
}

// The chunks the game has no use for are skipped, whatever they claim to hold.
TEST(PngDecode, ChunksTheGameDoesNotUseAreSkipped) {
    Bytes body = {'p', 'a', 'l', 0, 8};
    // A well-formed suggested palette: the name "pal", its closing zero, depth 8 and 1000 entries
    // of 6 bytes, 6005 bytes in all. The claimed length is true, so neither decoder has a reason
    // to refuse it.
    body.resize(5 + 6 * 1000, 1);
    const Bytes file = withChunk(smallPicture(), "sPLT", static_cast<std::uint32_t>(body.size()), body);
    for (const DecodedPicture& picture : {decodePng(file), decodePngWithLibpng(file)}) {
        EXPECT_EQ(picture.error, "");
        EXPECT_EQ(picture.rgba, expectedPixels({"rgba_8", PNG_COLOR_TYPE_RGBA, 8}));
    }
}

TEST(PngDecode, APicturePastTheBudgetIsRefusedFromItsHeader) {
    // The exact size of the decoded picture, 468 bytes. A budget of 467 must refuse it and one of
    // 468 must let it through, which pins the limit as inclusive.
    const std::uint64_t size = kWidth * kHeight * 4;
    for (const auto& decode : {decodePng, decodePngWithLibpng}) {
        const DecodedPicture refused = decode(smallPicture(), size - 1);
        EXPECT_NE(refused.error.find("budget for decoded pictures"), std::string::npos) << refused.error;
        EXPECT_TRUE(refused.rgba.empty());
        EXPECT_EQ(decode(smallPicture(), size).error, "");
    }
}

// A header claiming many pixels over a few bytes of data is refused before its rows are allocated.
TEST(PngDecode, ImageDataTooShortForTheHeaderIsRefused) {
    // Width is at bytes 16 to 19 and height at 20 to 23, both with the high byte first, so 8192 is
    // written as 00 00 20 00. The image data stays that of the 13 by 9 picture, while the header
    // now asks for 268435456 bytes of RGBA.
    Bytes file = smallPicture();
    const std::uint32_t side = 8192;
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        file[20 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
    }
    // The checksum at byte 29 covers the 4 type bytes and 13 data bytes from byte 12. It is made
    // anew so that the file is not refused for a bad checksum before its size is looked at.
    const std::uint32_t crc = static_cast<std::uint32_t>(libdeflate_crc32(0, file.data() + 12, 17));
    for (int i = 0; i < 4; ++i)
        file[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    const DecodedPicture picture = decodePng(file);
    EXPECT_NE(picture.error.find("too short for 8192 x 8192 pixels"), std::string::npos) << picture.error;
}
