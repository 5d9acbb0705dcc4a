// A filtered picture (or a colour) partly under later opaque drawing is drawn only in the parts left in
// sight, each under a scissor: every pixel of the frame stays as the picture drawn whole leaves it, and
// fewer are shaded. Turned pictures are drawn whole.
#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kPartsFrame = 256;

// Frame and Surface differ in beginFrame's last argument and are both read with readFrame;
// Offscreen draws into a picture of its own inside a frame.
enum class Into { Frame, Surface, Offscreen };

struct PartsCase {
    const char* name;
    AffineTransform nodeToWorld;
    Color4B tint;
    bool flipX;
    bool flipY;
    BlendMode blend;
    bool clipped;
    Into into;
    bool colour; // a solid colour of the tint instead of the picture
    // True where knowing the covers must lower the count of shaded pixels, false where the count
    // must stay equal.
    bool inParts;
};

// Each case draws the same scene twice on one renderer, first without telling it of the covers and
// then with, so that the two results can be compared.
class PartsInSight : public ::testing::TestWithParam<PartsCase> {
  public:
    void SetUp() override {
        std::string error;
        context = EglContext::create(kPartsFrame, kPartsFrame, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<GlesRenderer>();
        // Noise over a gradient, a transparent band, a translucent one and an opaque rest: filtering
        // shows any other interpolation, and the picture has cells of every kind.
        std::vector<std::uint8_t> rgba;
        unsigned noise = 12345;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Unsigned arithmetic wraps modulo 2^32 by rule; the top byte is taken below
                // because the low bits of such a generator repeat after short periods.
                noise = noise * 1103515245u + 12345u;
                const auto wobble = static_cast<std::uint8_t>(noise >> 24);
                // Columns 0 to 39 are transparent, 40 to 89 run from alpha 60 in the first row to
                // 60 + 127 = 187 in the last, and the rest are opaque.
                const std::uint8_t alpha = x < 40 ? 0 : x < 90 ? static_cast<std::uint8_t>(60 + y / 2) : 255;
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x ^ wobble), static_cast<std::uint8_t>(y),
                                         wobble, alpha});
            }
        picture = new Texture2D();
        picture->initWithRawData(rgba.data(), 256, 256);
    }
    void TearDown() override {
        // The renderer goes while the context still exists, because deleting GL objects needs one.
        renderer.reset();
        picture->release();
        context.reset();
    }

    // The picture (or colour) told of the covers or not, then the covers drawn over it; the pixels of the
    // frame or the off-screen picture, first row = top.
    std::vector<std::uint8_t> draw(const PartsCase& c, bool toldOfCovers) {
        // The first cover lies on whole pixels, 20 to 220 across and 10 to 120 up. The second runs
        // from 120.5 to 240.5 and from 150.25 to 240.25, so its edges cut through pixels that it
        // does not fully hide.
        const std::vector<Rect> covers{{20, 10, 200, 110}, {120.5f, 150.25f, 120, 90}};
        renderer->beginFrame(kPartsFrame, kPartsFrame, {10, 20, 30, 255}, c.into == Into::Surface);
        if (c.into == Into::Offscreen)
            renderer->beginOffscreen(kPartsFrame, kPartsFrame);
        // The clip comes after beginOffscreen because an off-screen picture starts without the
        // frame's clips.
        if (c.clipped)
            renderer->pushClip({12.5f, 30.25f, 200, 190.5f});
        // The renderer gets a pointer into the vector, which outlives the reset below. Telling it
        // of covers is a promise that opaque drawing follows there.
        renderer->setLaterCovers(toldOfCovers ? LaterCovers{covers.data(), covers.size()} : LaterCovers{});
        if (c.colour)
            renderer->drawSolidRect(c.nodeToWorld, {180.25f, 170.5f}, c.tint);
        else
            renderer->drawTexture(*picture, c.nodeToWorld, {256, 256}, c.tint, c.flipX, c.flipY, c.blend);
        // Reset before the covers are drawn, or they could count as hidden by themselves.
        renderer->setLaterCovers({});
        for (const Rect& cover : covers)
            renderer->drawSolidRect({1, 0, 0, 1, cover.origin.x, cover.origin.y}, cover.size,
                                    {200, 90, 40, 255});
        // The clip holds for the covers as well as the picture, so where it cuts a cover away no
        // picture shows either.
        if (c.clipped)
            renderer->popClip();
        std::vector<std::uint8_t> pixels(kPartsFrame * kPartsFrame * 4);
        if (c.into == Into::Offscreen) {
            Image image;
            renderer->endOffscreen(image);
            pixels.assign(image.getData(), image.getData() + pixels.size());
        }
        renderer->endFrame();
        if (c.into != Into::Offscreen) {
            EXPECT_TRUE(renderer->readFrame(pixels.data()));
        }
        return pixels;
    }

    std::unique_ptr<EglContext> context;
    std::unique_ptr<GlesRenderer> renderer;
    Texture2D* picture = nullptr;
};

TEST_P(PartsInSight, ShowTheSamePixelsAsTheWholePictureAndShadeFewer) {
    const PartsCase& c = GetParam();
    const std::vector<std::uint8_t> whole = draw(c, false);
    // The counter speaks of the last frame alone, so it is read before the second draw.
    const std::uint64_t wholeShaded = renderer->shadedPixelsLastFrame();
    const std::vector<std::uint8_t> inParts = draw(c, true);
    const std::uint64_t partsShaded = renderer->shadedPixelsLastFrame();
    // Byte for byte, with no tolerance: a part that was filtered a little differently would fail
    // here.
    EXPECT_EQ(inParts, whole);
    if (c.inParts) {
        EXPECT_LT(partsShaded, wholeShaded);
    } else {
        EXPECT_EQ(partsShaded, wholeShaded);
    }
}

// The picture reaches from -7.3 to 256 × 1.23 - 7.3 = 307.58 across and from -11.6 to 293.04 up,
// past every edge of the frame, and the fractional scales make it filtered.
const AffineTransform kScaledPicture{1.23f, 0, 0, 1.19f, -7.3f, -11.6f};
const Color4B kUntinted{255, 255, 255, 255};

// A turn by the given degrees with a scale of 1.1; for 7 degrees c is about 1.092 and s about
// 0.134. The edges then run askew, which upright scissor rectangles cannot follow.
AffineTransform turnedPicture(float degrees) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r) * 1.1f, s = std::sin(r) * 1.1f;
    return {c, s, -s, c, 20, -10};
}

// Translucent and additive cases catch parts that overlap, since a pixel drawn twice would blend
// twice. Mirrored spans 250 - 1.23 × 256 = -64.88 to 250 across. In the colour cases the flips and
// the blend are not used.
INSTANTIATE_TEST_SUITE_P(
    Table, PartsInSight,
    ::testing::Values(PartsCase{"Scaled", kScaledPicture, kUntinted, false, false, BlendMode::Alpha, false,
                                Into::Frame, false, true},
                      PartsCase{"Flipped", kScaledPicture, kUntinted, true, true, BlendMode::Alpha, false,
                                Into::Frame, false, true},
                      PartsCase{"Mirrored",
                                {-1.23f, 0, 0, 1.19f, 250, -3},
                                kUntinted,
                                false,
                                false,
                                BlendMode::Alpha,
                                false,
                                Into::Frame,
                                false,
                                true},
                      PartsCase{"Tinted",
                                kScaledPicture,
                                {200, 150, 90, 255},
                                false,
                                false,
                                BlendMode::Alpha,
                                false,
                                Into::Frame,
                                false,
                                true},
                      PartsCase{"Faded",
                                kScaledPicture,
                                {255, 255, 255, 140},
                                false,
                                false,
                                BlendMode::Alpha,
                                false,
                                Into::Frame,
                                false,
                                true},
                      PartsCase{"Added", kScaledPicture, kUntinted, false, false, BlendMode::Additive, false,
                                Into::Frame, false, true},
                      PartsCase{"UnderAClip", kScaledPicture, kUntinted, false, false, BlendMode::Alpha, true,
                                Into::Frame, false, true},
                      PartsCase{"IntoTheSurface", kScaledPicture, kUntinted, false, false, BlendMode::Alpha,
                                true, Into::Surface, false, true},
                      PartsCase{"IntoAnOffscreenPicture", kScaledPicture, kUntinted, false, false,
                                BlendMode::Alpha, true, Into::Offscreen, false, true},
                      PartsCase{"TurnedIsDrawnWhole", turnedPicture(7), kUntinted, false, false,
                                BlendMode::Alpha, false, Into::Frame, false, false},
                      PartsCase{"AColour",
                                {1, 0, 0, 1, 3.5f, 2.25f},
                                {90, 200, 30, 170},
                                false,
                                false,
                                BlendMode::Alpha,
                                false,
                                Into::Frame,
                                true,
                                true},
                      PartsCase{"AColourUnderAClipOffscreen",
                                {1, 0, 0, 1, 3.5f, 2.25f},
                                {90, 200, 30, 170},
                                false,
                                false,
                                BlendMode::Alpha,
                                true,
                                Into::Offscreen,
                                true,
                                true}),
    [](const auto& info) { return info.param.name; });

} // namespace
