// A frame drawn into the renderer's own picture is shown on the surface where it is told, each surface pixel
// taking the frame's pixel under it, the first row on top, the rest black.
#include "GlesFixture.h"

#include <GLES2/gl2.h>

using engine::Color4B;
using engine::Rect;

namespace {

constexpr int kDrawnSide = 4;
constexpr Color4B kBlackPixel{0, 0, 0, 255};

class ShowFrame : public GlesFixture {
  protected:
    // A frame of kDrawnSide × kDrawnSide pixels, each its own colour, read back as drawn.
    std::vector<std::uint8_t> drawFrame() {
        std::vector<Color4B> pixels;
        for (int y = 0; y < kDrawnSide; ++y)
            for (int x = 0; x < kDrawnSide; ++x)
                pixels.push_back({static_cast<std::uint8_t>(40 + x * 60),
                                  static_cast<std::uint8_t>(30 + y * 70),
                                  static_cast<std::uint8_t>(200 - x * y * 10), 255});
        engine::Texture2D* picture = texture(kDrawnSide, kDrawnSide, pixels);
        renderer->beginFrame(kDrawnSide, kDrawnSide, {0, 0, 0, 255}, false);
        draw(*picture, 0, 0, {255, 255, 255, 255});
        renderer->endFrame();
        std::vector<std::uint8_t> frame(kDrawnSide * kDrawnSide * 4);
        EXPECT_TRUE(renderer->readFrame(frame.data()));
        return frame;
    }
    // The surface's pixels, first row = top.
    std::vector<std::uint8_t> surface() {
        std::vector<std::uint8_t> bottomUp(kSize * kSize * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        std::vector<std::uint8_t> rgba;
        for (int row = kSize - 1; row >= 0; --row)
            rgba.insert(rgba.end(), bottomUp.begin() + row * kSize * 4,
                        bottomUp.begin() + (row + 1) * kSize * 4);
        return rgba;
    }
};

TEST_F(ShowFrame, FillsTheSurfaceTwiceAsLarge) {
    const std::vector<std::uint8_t> frame = drawFrame();
    renderer->showFrame(kSize, kSize, Rect(0, 0, kSize, kSize));
    const std::vector<std::uint8_t> shown = surface();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(pixelAt(shown, x, y), pixelAt(frame, x / 2, y / 2, kDrawnSide)) << x << ", " << y;
}

TEST_F(ShowFrame, StandsInTheMiddleWithBlackBeside) {
    const std::vector<std::uint8_t> frame = drawFrame();
    renderer->showFrame(kSize, kSize, Rect(2, 0, kDrawnSide, kSize));
    const std::vector<std::uint8_t> shown = surface();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 2 && x < 2 + kDrawnSide;
            EXPECT_EQ(pixelAt(shown, x, y), inside ? pixelAt(frame, x - 2, y / 2, kDrawnSide) : kBlackPixel)
                << x << ", " << y;
        }
}

} // namespace

namespace {

// Drawn straight into the surface after a frame into a picture, pictures stand as upright as in it.
TEST_F(ShowFrame, ASurfaceFrameAfterAPictureFrameIsUpright) {
    std::vector<Color4B> pixels;
    for (int y = 0; y < kDrawnSide; ++y)
        for (int x = 0; x < kDrawnSide; ++x)
            pixels.push_back(
                {static_cast<std::uint8_t>(40 + x * 60), static_cast<std::uint8_t>(30 + y * 70), 9, 255});
    engine::Texture2D* picture = texture(kDrawnSide, kDrawnSide, pixels);
    beginFrame();
    draw(*picture, 0, kSize - kDrawnSide, {255, 255, 255, 255});
    const std::vector<std::uint8_t> inPicture = endFrame();
    renderer->beginFrame(kSize, kSize, {0, 0, 0, 255}, true);
    draw(*picture, 0, kSize - kDrawnSide, {255, 255, 255, 255});
    renderer->endFrame();
    EXPECT_EQ(surface(), inPicture);
    EXPECT_EQ(pixelAt(inPicture, 0, 0), pixels[0]); // the picture's first row on top
}

} // namespace
