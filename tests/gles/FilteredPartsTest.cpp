// A filtered picture leaves out the parts of its cells that hold only fully transparent texels, but for a
// texel's width beside shown ones, which filtering still reaches. Its twin, whose transparent texels have
// the least alpha instead, is cut nowhere: the two frames may differ by that alpha's level at most, where a
// part drawn too little shows the full colour of its shown neighbours. The twin shades more. (A turned
// picture is cut at its cells only.)
#include "engine/gles/EglContext.h"
#include "engine/gles/GlesRenderer.h"
#include "engine/image/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kFrame = 256;

struct FilteredCase {
    const char* name;
    int width;
    int height;
    AffineTransform nodeToWorld;
    bool flipX;
    bool flipY;
    BlendMode blend;
};

void PrintTo(const FilteredCase& c, std::ostream* os) {
    *os << c.name;
}

// Blobs of shown texels with gaps of every width between them, away from the edges, each texel its own
// colour; the rest transparent (alpha `clear`) in colours of their own too.
std::vector<std::uint8_t> blobs(const FilteredCase& c, std::uint8_t clear) {
    std::vector<std::uint8_t> rgba;
    unsigned noise = 2024;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const bool inside = x >= 6 && x < c.width - 6 && y >= 5 && y < c.height - 5;
            const bool shown = inside && ((x / 5 + y / 7) % 3 == 0 || (x * x + y * 3) % 97 == 0);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(x * 5),
                                     static_cast<std::uint8_t>(y * 3),
                                     shown ? static_cast<std::uint8_t>(255 - (noise >> 28)) : clear});
        }
    return rgba;
}

class FilteredParts : public ::testing::TestWithParam<FilteredCase> {
  public:
    void SetUp() override {
        std::string error;
        context = EglContext::create(kFrame, kFrame, error);
        ASSERT_NE(context, nullptr) << error;
        renderer = std::make_unique<GlesRenderer>();
    }
    void TearDown() override {
        renderer.reset();
        context.reset();
    }

    std::vector<std::uint8_t> draw(const FilteredCase& c, std::uint8_t clear) {
        std::vector<std::uint8_t> back;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x)
                back.insert(back.end(),
                            {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - y), 90, 255});
        const std::vector<std::uint8_t> rgba = blobs(c, clear);
        Texture2D* backdrop = new Texture2D();
        backdrop->initWithRawData(back.data(), kFrame, kFrame);
        Texture2D* picture = new Texture2D();
        picture->initWithRawData(rgba.data(), c.width, c.height);
        renderer->beginFrame(kFrame, kFrame, {0, 0, 0, 255}, false);
        renderer->drawTexture(*backdrop, {}, {kFrame, kFrame}, {255, 255, 255, 255}, false, false,
                              BlendMode::Alpha);
        renderer->drawTexture(*picture, c.nodeToWorld,
                              {static_cast<float>(c.width), static_cast<float>(c.height)},
                              {255, 255, 255, 255}, c.flipX, c.flipY, c.blend);
        renderer->endFrame();
        std::vector<std::uint8_t> frame(kFrame * kFrame * 4);
        EXPECT_TRUE(renderer->readFrame(frame.data()));
        backdrop->release();
        picture->release();
        return frame;
    }

    std::unique_ptr<EglContext> context;
    std::unique_ptr<GlesRenderer> renderer;
};

TEST_P(FilteredParts, LeaveOutOnlyWhatFilteringCannotReach) {
    const FilteredCase& c = GetParam();
    const std::vector<std::uint8_t> cut = draw(c, 0);
    const std::uint64_t cutShaded = renderer->shadedPixelsLastFrame();
    const std::vector<std::uint8_t> twin = draw(c, 1);
    const std::uint64_t twinShaded = renderer->shadedPixelsLastFrame();
    int worst = 0;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (std::abs(cut[i] - twin[i]) > worst) {
            worst = std::abs(cut[i] - twin[i]);
            worstAt = i / 4;
        }
    EXPECT_LE(worst, 1) << "at pixel " << worstAt % kFrame << ", " << worstAt / kFrame;
    EXPECT_LT(cutShaded, twinShaded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilteredParts,
    ::testing::Values(
        // Large enough for its opaque cells apart, cut into parts.
        FilteredCase{"Enlarged", 260, 256, {0.93f, 0, 0, 0.97f, 3.3f, 1.7f}, false, false, BlendMode::Alpha},
        FilteredCase{
            "EnlargedFlipped", 260, 256, {0.93f, 0, 0, 0.97f, 3.3f, 1.7f}, true, true, BlendMode::Alpha},
        FilteredCase{"Shrunk", 300, 290, {0.61f, 0, 0, 0.57f, 20.2f, 30.9f}, false, true, BlendMode::Alpha},
        FilteredCase{
            "Additive", 260, 256, {0.93f, 0, 0, 0.97f, 3.3f, 1.7f}, false, false, BlendMode::Additive},
        // Smaller, blended whole: cut into parts all the same.
        FilteredCase{"Middling", 90, 70, {1.9f, 0, 0, 2.3f, 10.4f, 12.6f}, true, false, BlendMode::Alpha},
        // Smaller still, one quad around its shown parts.
        FilteredCase{"Small", 40, 30, {3.1f, 0, 0, 2.7f, 40.4f, 50.6f}, false, false, BlendMode::Alpha}),
    [](const auto& info) { return info.param.name; });

} // namespace
