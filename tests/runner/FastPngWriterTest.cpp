// Screenshots are written by the runner's own PNG writer: what it writes must decode, through libpng,
// to the very pixels it was given, whatever their size and however well they compress.
#include "FastPngWriter.h"
#include "support/TempFolder.h"

#include "engine/base/Random.h"
#include "engine/image/PngCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// One picture to write and read back; the parameterized suite uses the name as its test name, so
// names there must be unique and valid in a test name.
struct PictureCase {
    const char* name;
    int width;
    int height;
    bool noisy; // random bytes that do not compress, else smooth gradients with flat runs
};

// Makes width * height * 4 bytes, four per pixel. The fixed seed gives a noisy case the same bytes
// on each call, so a failure can be repeated.
std::vector<std::uint8_t> pixels(const PictureCase& c) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * c.height * 4);
    engine::Random::seed(7);
    // In a smooth picture i / 4 is the pixel. Its fourth byte cycles through 0, 127 and 254, and
    // the other three grow by one every 97 pixels, wrapping past 255. Pixel 97, for example, has
    // 1, 1, 1 and then 127, since 97 % 3 is 1.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = c.noisy ? static_cast<std::uint8_t>(engine::Random::randomInt(0, 255))
                          : static_cast<std::uint8_t>(i % 4 == 3 ? (i / 4 % 3) * 127 : i / 4 / 97);
    return rgba;
}

engine::DecodedPicture readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::decodePng({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

class FastPngWriterTest : public ::testing::TestWithParam<PictureCase> {
  protected:
    velvira_test::TempFolder folder{"fast-png"};
};

TEST_P(FastPngWriterTest, DecodesToThePixelsItWasGiven) {
    const PictureCase& c = GetParam();
    const std::vector<std::uint8_t> rgba = pixels(c);
    FastPngWriter writer;
    const std::string path = folder.file("shot.png");
    // The writer returns its error as text; an empty text means the picture was written.
    ASSERT_EQ(writer.write(path, c.width, c.height, rgba.data()), "");
    const engine::DecodedPicture back = readBack(path);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    // Compared as a plain bool so that a mismatch does not print both buffers, which hold 3145728
    // bytes each for the 768x1024 frame.
    EXPECT_TRUE(back.rgba == rgba);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FastPngWriterTest,
                         ::testing::Values(PictureCase{"OnePixel", 1, 1, false},
                                           PictureCase{"OddSides", 17, 9, true},
                                           PictureCase{"SmoothFrame", 768, 1024, false},
                                           PictureCase{"NoisyFrame", 300, 500, true}),
                         [](const auto& info) { return info.param.name; });

TEST(FastPngWriter, AWriterServesPicturesOfAnySizeInTurn) {
    velvira_test::TempFolder folder{"fast-png"};
    FastPngWriter writer;
    // The sizes go from 80000 bytes of pixels down to 60 and up again to 76800, all through one
    // writer and onto one path. Anything left over from a larger picture, in the writer or at the
    // end of the file, would spoil a later one.
    for (const PictureCase& c :
         {PictureCase{"", 200, 100, true}, PictureCase{"", 3, 5, false}, PictureCase{"", 64, 300, false}}) {
        const std::vector<std::uint8_t> rgba = pixels(c);
        const std::string path = folder.file("turn.png");
        ASSERT_EQ(writer.write(path, c.width, c.height, rgba.data()), "");
        const engine::DecodedPicture back = readBack(path);
        EXPECT_EQ(back.width, c.width);
        EXPECT_TRUE(back.rgba == rgba);
    }
}

TEST(FastPngWriter, SaysWhyItCannotWrite) {
    velvira_test::TempFolder folder{"fast-png"};
    FastPngWriter writer;
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_EQ(writer.write(folder.file("none.png"), 0, 4, pixel), "empty picture");
    // The writer does not create missing parent folders; the system's own error text comes back.
    EXPECT_EQ(writer.write(folder.file("missing/folder/shot.png"), 1, 1, pixel), "No such file or directory");
}

} // namespace
