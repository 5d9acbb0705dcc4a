// The parts of a box left in sight by later covers: rectangles that never overlap, hold every pixel whose
// centre is not strictly inside a cover, and leave out only what is worth the parts they add.
#include "engine/render/VisibleParts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kTarget = 400; // rows of the target; the world's rows run from its bottom

bool hidden(const std::vector<Rect>& covers, int column, int row) {
    const float x = column + 0.5f, y = kTarget - row - 0.5f;
    for (const Rect& cover : covers)
        if (cover.getMinX() < x && x < cover.getMaxX() && cover.getMinY() < y && y < cover.getMaxY())
            return true;
    return false;
}

bool holds(const PixelRect& part, int column, int row) {
    return column >= part.x && column < part.x + part.width && row >= part.y && row < part.y + part.height;
}

// Pixels of the box left out; every pixel in sight lies in one part exactly, a hidden one in one at most,
// and no part reaches beyond the box.
std::size_t expectEveryPixelInSightOnce(const PixelRect& box, const std::vector<Rect>& covers,
                                        const std::vector<PixelRect>& parts) {
    for (const PixelRect& part : parts) {
        EXPECT_FALSE(part.isEmpty());
        EXPECT_EQ(part.clippedTo(box.x + box.width, box.y + box.height), part);
        EXPECT_TRUE(part.x >= box.x && part.y >= box.y);
    }
    std::size_t leftOut = 0;
    for (int row = box.y; row < box.y + box.height; ++row)
        for (int column = box.x; column < box.x + box.width; ++column) {
            int in = 0;
            for (const PixelRect& part : parts)
                in += holds(part, column, row);
            if (hidden(covers, column, row))
                EXPECT_LE(in, 1) << column << ", " << row;
            else
                EXPECT_EQ(in, 1) << column << ", " << row;
            leftOut += in == 0;
        }
    return leftOut;
}

struct PartsCase {
    const char* name;
    PixelRect box;
    std::vector<Rect> covers; // in the world
    std::size_t leftOut;      // pixels of the box in no part
    std::size_t parts;
};

class VisiblePartsOfABox : public ::testing::TestWithParam<PartsCase> {};

TEST_P(VisiblePartsOfABox, HoldEveryPixelInSightOnceAndLeaveOutTheHiddenOnes) {
    const PartsCase& c = GetParam();
    VisibleParts parts;
    const std::vector<PixelRect> found = parts.find(c.box, {c.covers.data(), c.covers.size()}, kTarget);
    EXPECT_EQ(expectEveryPixelInSightOnce(c.box, c.covers, found), c.leftOut);
    EXPECT_EQ(found.size(), c.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VisiblePartsOfABox,
    ::testing::Values(
        PartsCase{"NoCover", {0, 0, 400, 400}, {}, 0, 1},
        // Rows 100 to 299 from the top, and the columns alike: the bands above and below, the pieces beside.
        PartsCase{"ACoverInTheMiddle", {0, 0, 400, 400}, {{100, 100, 200, 200}}, 200 * 200, 4},
        // Centres on its edges are not inside it: it hides the same pixels as the one above.
        PartsCase{"ACoverEdgedOnPixelCentres", {0, 0, 400, 400}, {{99.5f, 99.5f, 201, 201}}, 200 * 200, 4},
        // The lower left quarter of the world is the lower left of the target, its last rows.
        PartsCase{"ACoverInTheLowerLeftCorner", {0, 0, 400, 400}, {{-20, -20, 220, 220}}, 200 * 200, 2},
        PartsCase{"ACoverAcrossTheBox", {0, 0, 400, 400}, {{-1, 160, 402, 200}}, 400 * 200, 2},
        PartsCase{"TwoCoversMakingOneRectangle",
                  {0, 0, 400, 400},
                  {{100, 100, 100, 200}, {200, 100, 100, 200}},
                  200 * 200,
                  4},
        // The wider step's ends would each take a part of their own for too little.
        PartsCase{"AStaircaseOfTwoCovers",
                  {0, 0, 400, 400},
                  {{100, 100, 200, 100}, {90, 200, 220, 100}},
                  200 * 200,
                  4},
        PartsCase{"ACoverOverTheWholeBox", {40, 60, 200, 160}, {{0, 0, 400, 400}}, 200 * 160, 0},
        PartsCase{"ACoverBeyondTheBox", {0, 0, 200, 200}, {{200, 200, 200, 200}}, 0, 1},
        PartsCase{"ACoverHidingTooLittle", {0, 0, 400, 400}, {{100, 100, 30, 30}}, 0, 1},
        // Only the larger cover is worth the parts it adds.
        PartsCase{"ALargeCoverAndASmallOne",
                  {0, 0, 400, 400},
                  {{0, 0, 400, 240}, {80, 300, 30, 30}},
                  400 * 240,
                  1}),
    [](const auto& info) { return info.param.name; });

TEST(VisibleParts, ManyCoversGiveAFewPartsAndStillEveryPixelInSight) {
    std::vector<Rect> covers;
    for (int i = 0; i < 40; ++i) // a staircase of overlapping covers, tall and short
        covers.push_back({static_cast<float>(i * 8) + 0.25f, static_cast<float>(i * 6), 121,
                          static_cast<float>(40 + (i % 7) * 18)});
    VisibleParts parts;
    const PixelRect box{6, 10, 380, 360};
    const std::vector<PixelRect> found = parts.find(box, {covers.data(), covers.size()}, kTarget);
    EXPECT_LE(found.size(), VisibleParts::kMostParts);
    EXPECT_GE(expectEveryPixelInSightOnce(box, covers, found), 2u * VisibleParts::kPixelsAPart);
}

} // namespace
