// A large picture drawn the same way frame after frame is taken from a copy of the target's size after
// the second frame. The frames must be the same to the bit as the picture's own, whatever the picture,
// its tint, blending and clip, and a change to any of them is drawn at once.
#include "render/HeadlessView.h"

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int kPictureSide = 40;

// Opaque stripes, a fading rim and a transparent corner, so that every kind of cell is there.
std::vector<std::uint8_t> picture(std::uint8_t blue) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            const float distance = std::hypot(static_cast<float>(x), static_cast<float>(y));
            const float alpha = std::clamp((distance - 12.0f) / 8.0f, 0.0f, 1.0f);
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>((x + y) % 7 * 36), blue,
                         static_cast<std::uint8_t>(std::lround(alpha * 255))});
        }
    return rgba;
}

struct SteadyCase {
    const char* name;
    AffineTransform nodeToWorld;
    Color4B tint;
    BlendMode blend;
    bool clipped;
};

class SteadyPictureTest : public HeadlessViewTest, public ::testing::WithParamInterface<SteadyCase> {
  protected:
    SdlRenderer& renderer() { return dynamic_cast<SdlRenderer&>(view->getRenderer()); }

    // A striped backdrop so that blending shows, then the picture, and the frame read back.
    std::vector<std::uint8_t> frame(const Texture2D& texture, const SteadyCase& c) {
        view->beginFrame();
        SDL_Renderer* sdl = renderer().getSdlRenderer();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 30, 90, 150, 255);
        const SDL_Rect band{0, 0, kSize, kSize / 3};
        SDL_RenderFillRect(sdl, &band);
        if (c.clipped)
            renderer().pushClip({5, 7, 40, 31});
        renderer().drawTexture(texture, c.nodeToWorld, {kPictureSide, kPictureSide}, c.tint, false, false,
                               c.blend);
        if (c.clipped)
            renderer().popClip();
        view->endFrame();
        Image frame;
        view->readFramePixels(frame);
        return {frame.getData(), frame.getData() + frame.getDataLen()};
    }
};

TEST_P(SteadyPictureTest, FramesFromTheCopyAreTheSameToTheBit) {
    const SteadyCase& c = GetParam();
    const std::vector<std::uint8_t> pixels = picture(160);
    Texture2D texture;
    texture.initWithRawData(pixels.data(), kPictureSide, kPictureSide);
    const std::vector<std::uint8_t> first = frame(texture, c);
    EXPECT_EQ(frame(texture, c), first); // drawn into the copy and from it
    EXPECT_EQ(renderer().getSteadyPictures().size(), 1u);
    EXPECT_EQ(frame(texture, c), first); // from the copy alone
}

TEST_P(SteadyPictureTest, AChangedPictureOrPlaceIsDrawnAtOnce) {
    const SteadyCase& c = GetParam();
    const std::vector<std::uint8_t> before = picture(160), after = picture(40);
    Texture2D texture, changed;
    texture.initWithRawData(before.data(), kPictureSide, kPictureSide);
    changed.initWithRawData(after.data(), kPictureSide, kPictureSide);
    for (int i = 0; i < 3; ++i)
        frame(texture, c);
    const std::vector<std::uint8_t> expected = frame(changed, c);
    texture.updateWithData(after.data(), kPictureSide, kPictureSide);
    EXPECT_EQ(frame(texture, c), expected);

    SteadyCase moved = c;
    moved.nodeToWorld.tx += 3;
    moved.tint.g = static_cast<std::uint8_t>(c.tint.g / 2);
    const std::vector<std::uint8_t> elsewhere = frame(changed, moved);
    EXPECT_EQ(frame(texture, moved), elsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SteadyPictureTest,
    ::testing::Values(
        SteadyCase{
            "ScaledBackdrop", {1.875f, 0, 0, 1.875f, -9, 0}, {255, 255, 255, 255}, BlendMode::Alpha, false},
        SteadyCase{
            "FlippedAndTinted", {-1.3f, 0, 0, 1.6f, 60, -6}, {220, 180, 255, 255}, BlendMode::Alpha, false},
        SteadyCase{"Faded", {1.5f, 0, 0, 1.5f, 3, 1}, {255, 255, 255, 140}, BlendMode::Alpha, false},
        SteadyCase{"Additive", {1.5f, 0, 0, 1.4f, 0, 4}, {255, 200, 255, 255}, BlendMode::Additive, false},
        SteadyCase{"Clipped", {1.7f, 0, 0, 1.7f, -2, -3}, {255, 255, 255, 255}, BlendMode::Alpha, true}),
    [](const auto& info) { return info.param.name; });

class SteadyPictureUseTest : public SteadyPictureTest {};

TEST_F(SteadyPictureUseTest, SmallTurnedOrVanishedPicturesKeepNoCopy) {
    const std::vector<std::uint8_t> pixels = picture(160);
    Texture2D texture;
    texture.initWithRawData(pixels.data(), kPictureSide, kPictureSide);
    const SteadyCase small{"", {0.5f, 0, 0, 0.5f, 10, 10}, {255, 255, 255, 255}, BlendMode::Alpha, false};
    const SteadyCase turned{
        "", {1.2f, 0.5f, -0.5f, 1.2f, 20, -6}, {255, 255, 255, 255}, BlendMode::Alpha, false};
    for (const SteadyCase& c : {small, turned}) {
        for (int i = 0; i < 3; ++i)
            frame(texture, c);
        EXPECT_EQ(renderer().getSteadyPictures().size(), 0u);
    }

    const SteadyCase large{"", {1.8f, 0, 0, 1.8f, 0, 0}, {255, 255, 255, 255}, BlendMode::Alpha, false};
    for (int i = 0; i < 3; ++i)
        frame(texture, large);
    EXPECT_EQ(renderer().getSteadyPictures().size(), 1u);
    view->beginFrame();
    view->endFrame();
    EXPECT_EQ(renderer().getSteadyPictures().size(), 0u);
}

} // namespace
