#include "PaintSamples.h"
#include "ProductionWalk.h"
#include "ReferenceWalk.h"

#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Both walks on copies of the same random pictures, masks and rectangles: brush circles and strips
// as strokes queue them, and odd rectangles (inverted, off the picture, far from their centre).
class WalkEquivalenceTest : public ::testing::TestWithParam<DRAWTYPE> {
  protected:
    void TearDown() override { engine::Director::getInstance().reset(); }
};

DrawRect randomRect(std::mt19937& random, int width, int height, int radius) {
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int cx = between(-radius, width + radius);
    const int cy = between(-radius, height + radius);
    switch (between(0, 2)) {
    case 0:
        return {cx - radius, cx + radius, cy - radius, cy + radius, cx, cy, true};
    case 1: {
        const int half = between(0, 5);
        return between(0, 1) ? DrawRect{cx - radius, cx + radius, cy - half, cy + half, cx, cy, false}
                             : DrawRect{cx - half, cx + half, cy - radius, cy + radius, cx, cy, false};
    }
    default:
        return {between(-8, width + 8),  between(-8, width + 8),   between(-8, height + 8),
                between(-8, height + 8), between(-70, width + 70), between(-70, height + 70),
                between(0, 1) == 1};
    }
}

TEST_P(WalkEquivalenceTest, ProductionWalkMatchesTheReferenceByteForByte) {
    const DRAWTYPE type = GetParam();
    std::mt19937 random(7u + static_cast<unsigned>(type));
    ProductionWalk production;
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int trial = 0; trial < 200; ++trial) {
        // Now and then a picture wide enough for rows longer than the walk's blocks of pixels, and
        // brushes beyond the cover weights' table.
        const int width = between(0, 4) == 0 ? between(129, 300) : between(1, 40);
        const int height = between(1, 40);
        const int radius = std::vector<int>{1, 2, 5, 10, 30, 50, 63, 64, 70, 140}[between(0, 9)];
        engine::Image expected;
        engine::Image actual;
        engine::Image draw;
        engine::Image mask;
        PaintSamples::fillNoise(expected, width, height, random, false);
        actual.initWithRawData(expected.getData(), width, height);
        // The draw image is sometimes smaller than the picture, the mask of another size or absent.
        PaintSamples::fillNoise(draw, between(0, 3) == 0 ? between(1, width) : width,
                                between(0, 3) == 0 ? between(1, height) : height, random, false);
        PaintSamples::fillNoise(mask, between(0, 1) ? width : between(1, 50),
                                between(0, 1) ? height : between(1, 50), random, true);
        engine::Image* range = between(0, 2) == 0 ? nullptr : &mask;
        std::vector<DrawRect> rects;
        for (int n = between(1, 30); n > 0; --n)
            rects.push_back(randomRect(random, width, height, radius));

        const bool referenceDirty = ReferenceWalk::run(type, rects, expected, draw, range, radius);
        const bool productionDirty = production.run(type, rects, actual, draw, range, radius);
        ASSERT_EQ(productionDirty, referenceDirty) << "trial " << trial;
        ASSERT_EQ(std::vector<std::uint8_t>(actual.getData(), actual.getData() + actual.getDataLen()),
                  std::vector<std::uint8_t>(expected.getData(), expected.getData() + expected.getDataLen()))
            << "trial " << trial << ", " << width << " x " << height << ", radius " << radius;
    }
}

// Every pair of old and draw byte in every channel: pixel (x, y) holds x over a draw image holding y
// (shifted per channel, so each channel meets the pairs at other brush distances), painted whole
// with a wide soft brush.
TEST_P(WalkEquivalenceTest, EveryPairOfBytesPaintsAsTheReference) {
    constexpr int SIDE = 256;
    std::vector<std::uint8_t> old(4 * SIDE * SIDE);
    std::vector<std::uint8_t> src(old.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
        const std::size_t pixel = i / 4;
        old[i] = static_cast<std::uint8_t>(pixel % SIDE);
        src[i] = static_cast<std::uint8_t>(pixel / SIDE + 67 * (i % 4));
    }
    engine::Image expected;
    engine::Image actual;
    engine::Image draw;
    expected.initWithRawData(old.data(), SIDE, SIDE);
    actual.initWithRawData(old.data(), SIDE, SIDE);
    draw.initWithRawData(src.data(), SIDE, SIDE);
    const std::vector<DrawRect> rects{{0, SIDE - 1, 1, SIDE, SIDE / 2, SIDE / 2, false}};
    ReferenceWalk::run(GetParam(), rects, expected, draw, nullptr, 200);
    ProductionWalk().run(GetParam(), rects, actual, draw, nullptr, 200);
    EXPECT_EQ(std::vector<std::uint8_t>(actual.getData(), actual.getData() + actual.getDataLen()),
              std::vector<std::uint8_t>(expected.getData(), expected.getData() + expected.getDataLen()));
}

std::string operationName(const ::testing::TestParamInfo<DRAWTYPE>& info) {
    const char* const names[] = {"Copy", "Cover", "Clear"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(AllOperations, WalkEquivalenceTest,
                         ::testing::Values(DRAW_COPY, DRAW_COVER, DRAW_CLEAR), operationName);

} // namespace
