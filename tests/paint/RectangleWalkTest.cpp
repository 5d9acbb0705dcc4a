/*
 * Checks which pixels a walk over a list of rectangles reaches: clipping at the picture's edges,
 * the circle test and repeated coverage. Most tests go through copyWalk, which turns the painted
 * picture into text rows that can be compared at a glance. Rectangles are put straight into
 * _workRects, so neither the touch code nor the queue takes part. Bounds are inclusive on both
 * ends, columns run from 0 to W - 1 and rows from 1 to H.
 */
#include "PaintFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

constexpr int W = 4;
constexpr int H = 3;

// Copies white onto a black W x H picture and reports which pixels changed, as rows of '#' and '.',
// top row first.
class RectangleWalkTest : public PaintFixture {
  protected:
    std::vector<std::string> copyWalk(const std::vector<DrawRect>& rects, int radius = 5) {
        // New pictures on each call, so several walks in one test do not add up.
        engine::Image& init = plainPicture(W, H, 0, 0, 0, 0);
        engine::Image& draw = plainPicture(W, H, 255, 255, 255, 255);
        PaintProbe& s = probe();
        s.setInitImage(&init);
        s.setDrawImage(&draw);
        s.setRadius(radius);
        s._workRects = rects;
        s.drawCopyData();
        // Kept in the fixture because the return value carries just the rows; it describes the
        // latest call.
        dirty = s._isDirty;
        std::vector<std::string> rows;
        for (int y = H; y >= 1; --y) {
            std::string row;
            for (int x = 0; x < W; ++x)
                row += pixelAt(init, x, y)[0] == 255 ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    bool dirty = false;
};

TEST_F(RectangleWalkTest, EmptyAndInvertedRectanglesProcessNothing) {
    // The first has minX above maxX, the second minY above maxY.
    for (const DrawRect& rect : {DrawRect{2, 1, 1, 3, 0, 0, false}, DrawRect{0, 3, 3, 2, 0, 0, false}}) {
        EXPECT_THAT(copyWalk({rect}), ElementsAre("....", "....", "...."));
        EXPECT_FALSE(dirty);
    }
}

TEST_F(RectangleWalkTest, RowZeroIsNeverPaintedAndRowHIsTheTop) {
    // Row 0 would be stored row H - 0 = 3, one past the last.
    EXPECT_THAT(copyWalk({{0, 3, 0, 0, 0, 0, false}}), ElementsAre("....", "....", "...."));
    EXPECT_FALSE(dirty);
    EXPECT_THAT(copyWalk({{0, 3, H, H, 0, 0, false}}), ElementsAre("####", "....", "...."));
    EXPECT_THAT(copyWalk({{1, 1, 1, 1, 0, 0, false}}), ElementsAre("....", "....", ".#.."));
}

// Column W would land on the first pixel of the row below: a stroke at the right edge must not dot
// the left edge.
TEST_F(RectangleWalkTest, RightEdgeDoesNotWrapOntoTheNextRow) {
    // Column 4 of row 3 has index 4 + 4 * 0 = 4, which is also column 0 of row 2. Only a check on
    // the column itself can tell them apart, as the index is still within the picture.
    EXPECT_THAT(copyWalk({{W - 1, W, 2, 3, 0, 0, false}}), ElementsAre("...#", "...#", "...."));
    EXPECT_THAT(copyWalk({{W, W + 5, 1, H, 0, 0, false}}), ElementsAre("....", "....", "...."));
    EXPECT_FALSE(dirty);
}

TEST_F(RectangleWalkTest, RectanglesHangingOffThePictureAreClipped) {
    // Columns -5 to 1 shrink to 0 and 1, rows 2 to 9 to 2 and 3.
    EXPECT_THAT(copyWalk({{-5, 1, 2, 9, 0, 0, false}}), ElementsAre("##..", "##..", "...."));
}

TEST_F(RectangleWalkTest, CircleKeepsOnlyPixelsStrictlyInside) {
    // Radius 5 around (-2, 1): (3, 1) lies on the circle, (2, 3) inside it.
    EXPECT_THAT(copyWalk({{-7, 3, -4, 6, -2, 1, true}}), ElementsAre("###.", "###.", "###."));
}

TEST_F(RectangleWalkTest, CircleBoundaryAtRadiusFive) {
    engine::Image& init = plainPicture(20, 20, 0, 0, 0, 0);
    engine::Image& draw = plainPicture(20, 20, 255, 255, 255, 255);
    PaintProbe& s = probe();
    s.setInitImage(&init);
    s.setDrawImage(&draw);
    s.setRadius(5);
    s._workRects = {{5, 15, 5, 15, 10, 10, true}};
    s.drawCopyData();
    // Strictly inside: 5^2 and 4^2 + 3^2 both equal 25 and stay out.
    EXPECT_EQ(pixelAt(init, 15, 10)[0], 0) << "(cx + 5, cy)";
    EXPECT_EQ(pixelAt(init, 14, 13)[0], 0) << "(cx + 4, cy + 3)";
    // 4^2 + 2^2 = 20 is less than 25, so this one is painted.
    EXPECT_EQ(pixelAt(init, 14, 12)[0], 255) << "(cx + 4, cy + 2)";
    EXPECT_EQ(pixelAt(init, 10, 15)[0], 0);
    EXPECT_EQ(pixelAt(init, 10, 14)[0], 255);
}

TEST_F(RectangleWalkTest, OverlappingRectanglesAccumulateForClear) {
    engine::Image& init = plainPicture(1, 1, 255, 255, 255, 255);
    engine::Image& draw = plainPicture(1, 1, 0, 0, 0, 0);
    PaintProbe& s = probe();
    s.setInitImage(&init);
    s.setDrawImage(&draw);
    // The same pixel twice in one walk: rectangles are not merged, so it is blended twice, 255 to
    // 153 to 91.
    s._workRects = {{0, 0, 1, 1, 0, 0, false}, {0, 0, 1, 1, 0, 0, false}};
    s.drawClearData();
    EXPECT_EQ(pixelAt(init, 0, 1)[0], 91);
}

} // namespace
