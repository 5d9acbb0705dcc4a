// Cells of a large picture wholly under what the frame draws opaque later are left out of the GLES
// renderer's geometry, and a filtered picture is drawn only in the parts left in sight: the frame keeps
// every pixel and shades fewer. Shaded pixels are the drawn quads' areas inside the target.
#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/Texture2D.h"
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSize = 256;

class HiddenCells : public ::testing::Test {
  public:
    void SetUp() override {
        std::string error;
        context = EglContext::create(kSize, kSize, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<GlesRenderer>();
        // 256 × 256 texels of a gradient, over the whole frame texel on pixel: cells of 16 pixels.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                rgba.insert(rgba.end(),
                            {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
        backdrop = new Texture2D();
        backdrop->initWithRawData(rgba.data(), 256, 256);
    }
    void TearDown() override {
        renderer.reset();
        backdrop->release();
        context.reset();
    }

    // The backdrop (at `scale`), then colours over it; through a draw list or straight into the renderer.
    std::vector<std::uint8_t> drawFrame(bool throughAList, const std::vector<std::pair<Rect, Color4B>>& over,
                                        float scale = 1) {
        renderer->beginFrame(kSize, kSize, {0, 0, 0, 255}, false);
        DrawList list;
        Renderer* into = renderer.get();
        if (throughAList) {
            list.begin(*renderer, {kSize, kSize});
            into = &list;
        }
        into->drawTexture(*backdrop, {}, {kSize * scale, kSize * scale}, {255, 255, 255, 255}, false, false,
                          BlendMode::Alpha);
        for (const auto& [rect, color] : over)
            into->drawSolidRect({1, 0, 0, 1, rect.origin.x, rect.origin.y}, rect.size, color);
        if (throughAList)
            list.end();
        renderer->endFrame();
        std::vector<std::uint8_t> pixels(kSize * kSize * 4);
        EXPECT_TRUE(renderer->readFrame(pixels.data()));
        return pixels;
    }

    std::unique_ptr<EglContext> context;
    std::unique_ptr<GlesRenderer> renderer;
    Texture2D* backdrop = nullptr;
};

TEST_F(HiddenCells, CellsUnderAnOpaqueColourAreNotShadedAndThePixelsStayTheSame) {
    const std::vector<std::pair<Rect, Color4B>> over{
        {{30, 30, 100, 100}, {200, 10, 10, 255}}, // hides the cells from 32 to 128 each way
        {{160, 0, 30, 30}, {10, 200, 10, 128}},   // hides nothing
    };
    const std::vector<std::uint8_t> all = drawFrame(false, over);
    const std::uint64_t allShaded = renderer->shadedPixelsLastFrame();
    EXPECT_EQ(allShaded, 256u * 256 + 100 * 100 + 30 * 30);
    const std::vector<std::uint8_t> seen = drawFrame(true, over);
    EXPECT_EQ(renderer->shadedPixelsLastFrame(), allShaded - 96 * 96);
    EXPECT_EQ(seen, all);
}

// Cut into other triangles, a filtered picture would interpolate its texture coordinates a little
// differently: it keeps its quads and is drawn once for each part left in sight, under a scissor. A
// colour is the same wherever its triangles run: it is cut into the parts left in sight.
TEST_F(HiddenCells, AScaledPictureAndAColourAreDrawnOnlyWhereInSight) {
    const std::vector<std::pair<Rect, Color4B>> over{
        {{20, 20, 200, 200}, {10, 200, 10, 120}},  // translucent: hides nothing
        {{30, 30, 180, 160}, {200, 10, 10, 255}}}; // hides 180 × 160 pixels of both
    const std::vector<std::uint8_t> all = drawFrame(false, over, 1.5f);
    const std::uint64_t allShaded = renderer->shadedPixelsLastFrame();
    EXPECT_EQ(allShaded, 256u * 256 + 200 * 200 + 180 * 160);
    EXPECT_EQ(drawFrame(true, over, 1.5f), all);
    EXPECT_EQ(renderer->shadedPixelsLastFrame(), allShaded - 2 * 180 * 160);
}

TEST_F(HiddenCells, NothingIsLeftOutUnderTranslucentColours) {
    const std::vector<std::pair<Rect, Color4B>> over{{{30, 30, 100, 100}, {200, 10, 10, 254}}};
    const std::vector<std::uint8_t> all = drawFrame(false, over);
    const std::uint64_t allShaded = renderer->shadedPixelsLastFrame();
    EXPECT_EQ(drawFrame(true, over), all);
    EXPECT_EQ(renderer->shadedPixelsLastFrame(), allShaded);
}

TEST_F(HiddenCells, ShadedPixelsAreCutByTheTargetAndTheClip) {
    renderer->beginFrame(kSize, kSize, {0, 0, 0, 255}, false);
    renderer->drawSolidRect({1, 0, 0, 1, -10, 250}, {30, 30}, {1, 2, 3, 255}); // 20 × 6 inside
    renderer->pushClip({0, 0, 10.5f, 10});                                     // 11 × 10 as a scissor
    renderer->drawSolidRect({}, {50, 50}, {1, 2, 3, 255});
    // A square turned by 45° about its centre, all inside the clip: as large as it was.
    const float h = 0.70710678f;
    renderer->drawSolidRect({h * 4, h * 4, -h * 4, h * 4, 5, 5 - h * 4}, {1, 1}, {1, 2, 3, 255});
    renderer->popClip();
    renderer->endFrame();
    EXPECT_EQ(renderer->shadedPixelsLastFrame(), 20u * 6 + 11 * 10 + 16);
}

} // namespace
