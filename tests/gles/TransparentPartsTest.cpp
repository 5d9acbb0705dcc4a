// A picture sampled texel on pixel leaves out the 4 × 4 parts of its cells that hold only fully
// transparent texels, whatever colour they carry: they change no pixel under either blending. The frame
// must be exactly what each texel blended onto its own pixel gives, and only the parts shown are shaded.
#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/PixelRect.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kFrameSide = 272;
constexpr int kPartSide = 4;

struct TexelPartsCase {
    const char* name;
    int width;
    int height;
    std::vector<PixelRect> opaque; // texels of full alpha; all others have none
    BlendMode blend;
    bool flipX;
    bool flipY;
};

void PrintTo(const TexelPartsCase& c, std::ostream* os) {
    *os << c.name;
}

class TransparentParts : public ::testing::TestWithParam<TexelPartsCase> {
  public:
    void SetUp() override {
        std::string error;
        context = EglContext::create(kFrameSide, kFrameSide, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<GlesRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        context.reset();
    }

    std::unique_ptr<EglContext> context;
    std::unique_ptr<GlesRenderer> renderer;
};

std::uint8_t channelOf(int value) {
    return static_cast<std::uint8_t>(value % 256);
}

// A gradient under the picture, so that a pixel blended where it should not be shows.
std::vector<std::uint8_t> gradientBackdrop() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kFrameSide; ++y)
        for (int x = 0; x < kFrameSide; ++x)
            rgba.insert(rgba.end(), {channelOf(x), channelOf(y * 3), 60, 255});
    return rgba;
}

// Every texel has a colour; only those of the case's rectangles have alpha.
std::vector<std::uint8_t> partsPicture(const TexelPartsCase& c) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const bool opaque = std::any_of(c.opaque.begin(), c.opaque.end(), [&](const PixelRect& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
            rgba.insert(rgba.end(), {channelOf(x * 7 + 90), channelOf(y * 11 + 30), 200,
                                     static_cast<std::uint8_t>(opaque ? 255 : 0)});
        }
    return rgba;
}

TEST_P(TransparentParts, LeavesOutTransparentPartsWithTheSamePixels) {
    const TexelPartsCase& c = GetParam();
    const std::vector<std::uint8_t> back = gradientBackdrop();
    const std::vector<std::uint8_t> picture = partsPicture(c);
    Texture2D* backdrop = new Texture2D();
    backdrop->initWithRawData(back.data(), kFrameSide, kFrameSide);
    Texture2D* texture = new Texture2D();
    texture->initWithRawData(picture.data(), c.width, c.height);
    const int left = 5, bottom = 3; // the picture's lower-left corner
    renderer->beginFrame(kFrameSide, kFrameSide, {0, 0, 0, 255}, false);
    renderer->drawTexture(*backdrop, {}, {kFrameSide, kFrameSide}, {255, 255, 255, 255}, false, false,
                          BlendMode::Alpha);
    renderer->drawTexture(*texture, {1, 0, 0, 1, left, bottom},
                          {static_cast<float>(c.width), static_cast<float>(c.height)}, {255, 255, 255, 255},
                          c.flipX, c.flipY, c.blend);
    renderer->endFrame();
    std::vector<std::uint8_t> frame(kFrameSide * kFrameSide * 4);
    ASSERT_TRUE(renderer->readFrame(frame.data()));
    backdrop->release();
    texture->release();

    // Each pixel: the texel on it blended over the backdrop, or the backdrop where no texel lies.
    std::vector<std::uint8_t> expected = back;
    const int top = kFrameSide - bottom - c.height; // the picture's first row in the frame
    for (int row = 0; row < c.height; ++row)
        for (int column = 0; column < c.width; ++column) {
            const int tx = c.flipX ? c.width - 1 - column : column;
            const int ty = c.flipY ? c.height - 1 - row : row;
            const std::uint8_t* texel = &picture[(static_cast<std::size_t>(ty) * c.width + tx) * 4];
            std::uint8_t* pixel =
                &expected[(static_cast<std::size_t>(top + row) * kFrameSide + left + column) * 4];
            if (texel[3] == 0)
                continue;
            for (int i = 0; i < 3; ++i)
                pixel[i] = c.blend == BlendMode::Additive
                               ? static_cast<std::uint8_t>(std::min(255, pixel[i] + texel[i]))
                               : texel[i];
        }
    EXPECT_EQ(frame, expected);

    // Shaded: the backdrop, and the parts of the picture that hold a texel with alpha.
    std::uint64_t shown = 0;
    for (int y = 0; y < c.height; y += kPartSide)
        for (int x = 0; x < c.width; x += kPartSide) {
            const PixelRect part = PixelRect{x, y, kPartSide, kPartSide}.clippedTo(c.width, c.height);
            bool any = false;
            for (int ty = part.y; ty < part.y + part.height; ++ty)
                for (int tx = part.x; tx < part.x + part.width; ++tx)
                    any = any || picture[(static_cast<std::size_t>(ty) * c.width + tx) * 4 + 3] != 0;
            shown += any ? static_cast<std::uint64_t>(part.width) * part.height : 0;
        }
    EXPECT_EQ(renderer->shadedPixelsLastFrame(), static_cast<std::uint64_t>(kFrameSide) * kFrameSide + shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransparentParts,
    ::testing::Values(
        TexelPartsCase{"ALoneTexel", 16, 16, {{5, 9, 1, 1}}, BlendMode::Alpha, false, false},
        // The last column and row of parts are narrower: 2 × 1 texels there.
        TexelPartsCase{
            "CornersOfAnOddPicture", 38, 21, {{0, 0, 1, 1}, {37, 20, 1, 1}}, BlendMode::Alpha, false, false},
        TexelPartsCase{"FlippedBothWays",
                       38,
                       21,
                       {{0, 0, 1, 1}, {37, 20, 1, 1}, {9, 14, 6, 2}},
                       BlendMode::Alpha,
                       true,
                       true},
        TexelPartsCase{
            "Additive", 40, 24, {{3, 3, 10, 1}, {30, 17, 2, 5}}, BlendMode::Additive, false, false},
        TexelPartsCase{
            "StripesAcrossCells", 48, 48, {{0, 3, 48, 1}, {0, 30, 48, 2}}, BlendMode::Alpha, false, true},
        // Large enough for its opaque cells to be drawn unblended; around them, parts as elsewhere.
        TexelPartsCase{"LargeWithOpaqueCells",
                       256,
                       256,
                       {{20, 20, 60, 60}, {200, 7, 3, 3}, {130, 250, 40, 1}},
                       BlendMode::Alpha,
                       true,
                       false}),
    [](const auto& info) { return info.param.name; });

} // namespace
