// Pictures are drawn cell by cell, leaving out transparent cells and drawing opaque ones unblended. The
// frame must look as if each picture were drawn as one blended quad, as SDL draws it: each channel
// within kTolerance (texture coordinates interpolated over smaller triangles may round a filter weight
// the other way).
#include "render/HeadlessView.h"

#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

constexpr int kTolerance = 1;
constexpr int kDiscSide = 44;

// Transparent around a disc that is opaque inside and fades out at its rim, over a striped backdrop.
std::vector<std::uint8_t> discPicture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kDiscSide; ++y)
        for (int x = 0; x < kDiscSide; ++x) {
            const float distance = std::hypot(x - 20.5f, y - 22.0f);
            // Alpha is full up to 13 pixels from the centre and zero from 17 on. At a distance of
            // 15 the fade is (17 - 15) / 4 = 0.5, which is stored as 128.
            const float fade = std::clamp((17.0f - distance) / 4.0f, 0.0f, 1.0f);
            // The largest coordinate is 43, and 43 x 5 = 215 still fits a byte. Every pixel has
            // its own colour, so a cell drawn in the wrong place shows up.
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 160,
                                     static_cast<std::uint8_t>(std::lround(fade * 255))});
        }
    return rgba;
}

struct CellDrawCase {
    const char* name;
    AffineTransform nodeToWorld;
    Color4B tint;
    BlendMode blend;
    bool flipX;
};

// The same factor scales both axes, so the picture is turned and resized but not skewed. For 30
// degrees and a scale of 1.3, c is about 1.126 and s is 0.65. The picture's corner (0, 0) lands on
// (x, y).
AffineTransform rotatedScaled(float degrees, float scale, float x, float y) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    return {c, s, -s, c, x, y};
}

class CellDrawTest : public HeadlessViewTest, public ::testing::WithParamInterface<CellDrawCase> {
  protected:
    // A backdrop so that blending shows, then the picture.
    template <typename DrawPicture> std::vector<std::uint8_t> frame(DrawPicture drawPicture) {
        // A cast to a reference throws if the view has another renderer, so the test cannot go on
        // with a wrong one.
        auto& renderer = dynamic_cast<SdlRenderer&>(view->getRenderer());
        view->beginFrame();
        // Without blending the fill replaces what is there, whatever mode an earlier draw left
        // set.
        SDL_SetRenderDrawBlendMode(renderer.getSdlRenderer(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.getSdlRenderer(), 30, 90, 150, 255);
        // SDL counts y downwards, so this is the upper half. The lower half keeps what beginFrame
        // left, and the picture is seen over both.
        const SDL_Rect half{0, 0, kSize, kSize / 2};
        SDL_RenderFillRect(renderer.getSdlRenderer(), &half);
        drawPicture(renderer);
        view->endFrame();
        Image picture;
        view->readFramePixels(picture);
        return {picture.getData(), picture.getData() + picture.getDataLen()};
    }
};

// Draws the same picture twice on the same backdrop: once through the engine's renderer, then as
// two plain SDL triangles that form one quad. The two frames are compared byte by byte.
TEST_P(CellDrawTest, LooksAsOneBlendedQuad) {
    const CellDrawCase& c = GetParam();
    Texture2D texture;
    const std::vector<std::uint8_t> pixels = discPicture();
    texture.initWithRawData(pixels.data(), kDiscSide, kDiscSide);
    const Size size{kDiscSide, kDiscSide};
    const std::vector<std::uint8_t> cells = frame([&](SdlRenderer& renderer) {
        renderer.drawTexture(texture, c.nodeToWorld, size, c.tint, c.flipX, false, c.blend);
    });
    const std::vector<std::uint8_t> whole = frame([&](SdlRenderer& renderer) {
        // Uses the texture the renderer itself uploaded, so both frames sample the same pixels and
        // only the way of drawing differs.
        SDL_Texture* gpu = renderer.getTextureStore().textureFor(texture);
        SDL_SetTextureBlendMode(gpu,
                                c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const Vec2 corners[4] = {{0, 0}, {kDiscSide, 0}, {kDiscSide, kDiscSide}, {0, kDiscSide}};
        const float left = c.flipX ? 1.0f : 0.0f;
        // Corners start at the lower left, but v = 0 is the picture's top row, so the two lower
        // corners get v = 1. A flip swaps the u values 0 and 1.
        const SDL_FPoint uv[4] = {{left, 1}, {1 - left, 1}, {1 - left, 0}, {left, 0}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 world = c.nodeToWorld.apply(corners[i]);
            // World y points up and SDL's points down: a world y of 10 becomes 64 - 10 = 54.
            vertices[i] = {{world.x, kSize - world.y}, {c.tint.r, c.tint.g, c.tint.b, c.tint.a}, uv[i]};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.getSdlRenderer(), gpu, vertices, 4, indices, 6);
    });
    ASSERT_EQ(cells.size(), whole.size());
    int largest = 0;
    // The bytes are promoted to int before the subtraction, so a darker pixel gives a negative
    // difference and does not wrap round.
    for (std::size_t i = 0; i < cells.size(); ++i)
        largest = std::max(largest, std::abs(cells[i] - whole[i]));
    EXPECT_LE(largest, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CellDrawTest,
    ::testing::Values(
        CellDrawCase{"OneToOne", {1, 0, 0, 1, 10, 10}, {255, 255, 255, 255}, BlendMode::Alpha, false},
        CellDrawCase{"RotatedAndScaled",
                     rotatedScaled(30, 1.3f, 34, 2),
                     {255, 255, 255, 255},
                     BlendMode::Alpha,
                     false},
        CellDrawCase{
            "TintedAndFlipped", rotatedScaled(-12, 1.1f, 8, 8), {200, 120, 255, 255}, BlendMode::Alpha, true},
        CellDrawCase{"Faded", rotatedScaled(45, 1.2f, 32, 0), {255, 255, 255, 128}, BlendMode::Alpha, false},
        CellDrawCase{
            "Additive", rotatedScaled(70, 1.4f, 50, 4), {255, 255, 255, 255}, BlendMode::Additive, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
