/*
 * Draws small scenes with the GLES renderer into an 8 × 8 picture and compares chosen pixels with
 * expected colours, covering tint, flips, blending, clips and off-screen pictures. Each table row
 * holds a function that draws and returns RGBA bytes, mostly wrapped by one of two helpers that
 * begin and end the frame around it. The one parameterised test runs that function on its own
 * fixture and looks up the row's pixels.
 */
#include "GlesFixture.h"

#include "engine/image/Image.h"

#include <functional>

using engine::BlendMode;
using engine::Color4B;
using engine::Rect;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Rows count down from the top while drawing positions count up from the bottom: a 2 × 2 picture
// drawn at (0, 0) fills rows 6 and 7.
struct Expect {
    int x; // column
    int y; // row from the top
    Color4B color;
};

struct PixelCase {
    const char* name;
    // Draws and gives the picture to look at: the frame, or an off-screen picture.
    std::function<std::vector<std::uint8_t>(GlesFixture&)> draw;
    std::vector<Expect> expects;
};

// What the renderer does in a frame cleared to opaque black.
std::function<std::vector<std::uint8_t>(GlesFixture&)> inFrame(std::function<void(GlesFixture&)> draw) {
    // The function is captured by copy, since the returned one runs long after this call has
    // ended.
    return [draw](GlesFixture& f) {
        f.beginFrame();
        draw(f);
        return f.endFrame();
    };
}

// What the renderer draws into a transparent off-screen picture of the frame's size.
std::function<std::vector<std::uint8_t>(GlesFixture&)> offscreen(std::function<void(GlesFixture&)> draw) {
    return [draw](GlesFixture& f) {
        f.beginFrame();
        f.renderer->beginOffscreen(GlesFixture::kSize, GlesFixture::kSize);
        draw(f);
        engine::Image picture;
        f.renderer->endOffscreen(picture);
        f.endFrame();
        return std::vector<std::uint8_t>(picture.getData(), picture.getData() + picture.getDataLen());
    };
}

const PixelCase kCases[] = {
    {"Tint",
     inFrame([](GlesFixture& f) {
         f.draw(*f.plain(2, 2, kWhite), 0, 0, {255, 128, 0, 255});
     }),
     {{0, 7, {255, 128, 0, 255}}, {1, 6, {255, 128, 0, 255}}, {2, 7, kBlack}, {0, 5, kBlack}}},
    {"UprightPictureHasItsFirstRowOnTop",
     inFrame([](GlesFixture& f) {
         f.draw(*f.texture(1, 2, {kRed, kGreen}), 0, 0);
     }),
     {{0, 6, kRed}, {0, 7, kGreen}}},
    {"FlipX",
     inFrame([](GlesFixture& f) {
         f.draw(*f.texture(2, 1, {kRed, kGreen}), 0, 0, {}, BlendMode::Alpha, true);
     }),
     {{0, 7, kGreen}, {1, 7, kRed}}},
    {"FlipY",
     inFrame([](GlesFixture& f) {
         f.draw(*f.texture(1, 2, {kRed, kGreen}), 0, 0, {}, BlendMode::Alpha, false, true);
     }),
     {{0, 6, kGreen}, {0, 7, kRed}}},
    {"Opacity",
     inFrame([](GlesFixture& f) {
         f.draw(*f.plain(2, 2, kWhite), 0, 0, {255, 255, 255, 128});
     }),
     {{0, 7, {128, 128, 128, 255}}}},
    {"AlphaOverOpaque",
     inFrame([](GlesFixture& f) {
         f.fill(0, 0, 8, 8, kBlue);
         // Red gives 255 × 128 / 255 = 128 and the blue below keeps 255 × 127 / 255 = 127.
         f.draw(*f.plain(2, 2, {255, 0, 0, 128}), 0, 0);
     }),
     {{0, 7, {128, 0, 127, 255}}, {4, 4, kBlue}}},
    {"AlphaOverTransparentKeepsStraightAlpha",
     offscreen([](GlesFixture& f) {
         // Over nothing the colour stays 255 and is not darkened to 128: alpha alone carries the
         // translucency.
         f.draw(*f.plain(2, 2, {255, 0, 0, 128}), 0, 0);
     }),
     {{0, 7, {255, 0, 0, 128}}, {4, 4, {0, 0, 0, 0}}}},
    {"AdditiveOverOpaque",
     inFrame([](GlesFixture& f) {
         f.fill(0, 0, 8, 8, {100, 0, 0, 255});
         f.draw(*f.plain(2, 2, {100, 50, 0, 255}), 0, 0, {}, BlendMode::Additive);
         // Alpha scales what is added: 100 + 100 × 128 / 255 = 150 and 50 × 128 / 255 = 25.
         f.draw(*f.plain(2, 2, {100, 50, 0, 128}), 4, 0, {}, BlendMode::Additive);
     }),
     {{0, 7, {200, 50, 0, 255}}, {4, 7, {150, 25, 0, 255}}, {2, 7, {100, 0, 0, 255}}}},
    {"AdditiveOverTransparentKeepsItsAlpha",
     offscreen([](GlesFixture& f) {
         f.fill(4, 0, 4, 8, {0, 0, 200, 100});
         // Adding leaves alpha at 100, and in straight alpha the sums are divided by it: 100 × 255
         // / 100 = 255 and 50 × 255 / 100 = 127.5. Where alpha is 0 the added colour comes back
         // undivided.
         f.draw(*f.plain(8, 2, {100, 50, 0, 255}), 0, 0, {}, BlendMode::Additive);
     }),
     {{0, 7, {100, 50, 0, 0}}, {0, 0, {0, 0, 0, 0}}, {4, 0, {0, 0, 200, 100}}, {6, 7, {255, 128, 200, 100}}}},
    {"NestedClipsDrawWhereBothOverlap",
     inFrame([](GlesFixture& f) {
         f.renderer->pushClip(Rect(0, 0, 6, 6));
         // The overlap runs from 2 to 6 both ways, which is columns 2 to 5 and rows 2 to 5.
         f.renderer->pushClip(Rect(2, 2, 6, 6));
         f.fill(0, 0, 8, 8, kRed);
         f.renderer->popClip();
         f.fill(0, 0, 1, 1, kGreen);
         f.renderer->popClip();
         f.fill(7, 7, 1, 1, kBlue);
     }),
     {{2, 5, kRed},
      {5, 2, kRed},
      {1, 5, kBlack},
      {6, 2, kBlack},
      {5, 1, kBlack},
      {0, 7, kGreen},
      {7, 0, kBlue}}},
    {"ClipSnapsOutwardToWholePixels",
     inFrame([](GlesFixture& f) {
         // 1.5 to 3.5 widens to 1 to 4: columns 1 to 3 and rows 4 to 6.
         f.renderer->pushClip(Rect(1.5f, 1.5f, 2, 2));
         f.fill(0, 0, 8, 8, kRed);
         f.renderer->popClip();
     }),
     {{1, 6, kRed}, {3, 4, kRed}, {0, 6, kBlack}, {4, 4, kBlack}, {1, 3, kBlack}, {1, 7, kBlack}}},
    {"EmptyClipDrawsNothing",
     inFrame([](GlesFixture& f) {
         f.renderer->pushClip(Rect(2, 2, 0, 0));
         f.fill(0, 0, 8, 8, kRed);
         f.renderer->popClip();
         f.renderer->pushClip(Rect(0, 0, 2, 2));
         // Two clips that do not meet leave an empty overlap, just as the zero-sized clip above
         // does.
         f.renderer->pushClip(Rect(4, 4, 2, 2));
         f.fill(0, 0, 8, 8, kGreen);
     }),
     {{2, 5, kBlack}, {0, 7, kBlack}, {4, 3, kBlack}, {7, 0, kBlack}}},
    {"OffscreenPictureStartsUnclipped",
     [](GlesFixture& f) {
         f.beginFrame();
         f.renderer->pushClip(Rect(0, 0, 2, 2));
         f.renderer->beginOffscreen(GlesFixture::kSize, GlesFixture::kSize);
         f.fill(0, 0, 8, 8, kRed);
         engine::Image picture;
         f.renderer->endOffscreen(picture);
         EXPECT_EQ(
             pixelAt(std::vector<std::uint8_t>(picture.getData(), picture.getData() + picture.getDataLen()),
                     7, 0),
             kRed);
         // The frame's 2 × 2 clip must hold again after the off-screen picture, so green fills
         // only that corner.
         f.fill(0, 0, 8, 8, kGreen);
         f.renderer->popClip();
         return f.endFrame();
     },
     {{0, 7, kGreen}, {1, 6, kGreen}, {2, 7, kBlack}, {7, 0, kBlack}}},
    {"ClipInsideOffscreenCountsItsRowsFromThePicturesTop",
     offscreen([](GlesFixture& f) {
         f.renderer->pushClip(Rect(0, 0, 2, 2));
         f.fill(0, 0, 8, 8, kRed);
         f.renderer->popClip();
     }),
     {{0, 7, kRed}, {1, 6, kRed}, {0, 5, {0, 0, 0, 0}}, {7, 0, {0, 0, 0, 0}}}},
};

class GlesPixelTest : public GlesFixture, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(GlesPixelTest, DrawsTheExpectedPixels) {
    const std::vector<std::uint8_t> picture = GetParam().draw(*this);
    // pixelAt checks no bounds, so a picture of the wrong size has to stop the test here.
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kSize * kSize * 4));
    for (const Expect& expect : GetParam().expects) {
        const Color4B got = pixelAt(picture, expect.x, expect.y);
        // One step of difference per channel allows for rounding, as with 127.5 against 128.
        const auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
        EXPECT_TRUE(near(got.r, expect.color.r) && near(got.g, expect.color.g) &&
                    near(got.b, expect.color.b) && near(got.a, expect.color.a))
            << "at (" << expect.x << ", " << expect.y << "): " << int(got.r) << " " << int(got.g) << " "
            << int(got.b) << " " << int(got.a) << ", expected " << int(expect.color.r) << " "
            << int(expect.color.g) << " " << int(expect.color.b) << " " << int(expect.color.a);
    }
}

// GoogleTest puts the case's name in the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, GlesPixelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

} // namespace
