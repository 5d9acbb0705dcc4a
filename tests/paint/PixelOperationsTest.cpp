/*
 * Checks what the clear, cover and copy brushes do to single pixels, and when a mask or a missing
 * picture stops them. Most tests build tiny pictures in memory, hand them to a surface and call
 * one pixel operation directly, without touches or ticks. The later tests fill _workRects
 * themselves and run a whole walk, to see that pixels without source bytes stay as they were and
 * that _isDirty is false when nothing was painted. Results are read back from the init image,
 * which the brushes change in place.
 */
#include "PaintFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using Bytes = std::vector<std::uint8_t>;

class PixelOperationsTest : public PaintFixture {
  protected:
    // The surface is given pointers to the caller's images, so painting shows in init itself. A
    // null range means no mask.
    PaintProbe& surface(engine::Image& init, engine::Image& draw, engine::Image* range = nullptr,
                        int radius = 5) {
        PaintProbe& s = probe();
        s.setInitImage(&init);
        s.setDrawImage(&draw);
        s.setRangeImage(range);
        s.setRadius(radius);
        return s;
    }
};

TEST_F(PixelOperationsTest, ClearBlendsSixtyFortyAndAccumulates) {
    engine::Image& init = picture(2, 1, {255, 0, 7, 200, 255, 255, 255, 255});
    engine::Image& draw = picture(2, 1, {0, 255, 7, 100, 0, 0, 0, 0});
    PaintProbe& s = surface(init, draw);
    s.onDrawClearImage(0, 1);
    // 60 % of the old value plus 40 % of the draw image's: 255 becomes 153, 0 becomes 102, and
    // alpha 200 against 100 becomes 160. Equal values such as 7 stay put.
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(153, 102, 7, 160));
    s.onDrawClearImage(0, 1);
    s.onDrawClearImage(0, 1);
    // Fractions are cut off on each pass: 153 * 0.6 = 91.8 is stored as 91, and 91 * 0.6 = 54.6 as
    // 54.
    EXPECT_EQ(pixelAt(init, 0, 1)[0], 54);
    // The neighbour was not asked for and must keep its bytes.
    EXPECT_THAT(pixelAt(init, 1, 1), ElementsAre(255, 255, 255, 255));
}

TEST_F(PixelOperationsTest, ClearPassesGiveTheWorkedSequence) {
    engine::Image& init = plainPicture(1, 1, 255, 255, 255, 255);
    engine::Image& draw = plainPicture(1, 1, 0, 0, 0, 0);
    PaintProbe& s = surface(init, draw);
    std::vector<int> seen;
    for (int pass = 0; pass < 3; ++pass) {
        s.onDrawClearImage(0, 1);
        seen.push_back(pixelAt(init, 0, 1)[0]);
    }
    EXPECT_THAT(seen, ElementsAre(153, 91, 54));
}

// Radius 30, old 255 against 0: 20 % at the centre, less toward the rim, none on it.
TEST_F(PixelOperationsTest, CoverFadesFromCentreToRim) {
    engine::Image& init = plainPicture(40, 1, 255, 255, 255, 255);
    engine::Image& draw = plainPicture(40, 1, 0, 0, 0, 0);
    PaintProbe& s = surface(init, draw, nullptr, 30);
    // Bounds come first as minX, maxX, minY, maxY, then the centre (0, 1), from which the fade is
    // measured.
    const DrawRect brush{0, 39, 1, 1, 0, 1, true};
    for (int x : {0, 15, 30})
        s.onDrawCoverImage(brush, x, 1);
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(204, 204, 204, 204));
    // Halfway to the rim half of the 20 % is left: 255 * 0.9 = 229.5, cut to 229.
    EXPECT_THAT(pixelAt(init, 15, 1), ElementsAre(229, 229, 229, 229));
    EXPECT_THAT(pixelAt(init, 30, 1), ElementsAre(255, 255, 255, 255));
}

TEST_F(PixelOperationsTest, CopyReplacesThePixelWhereTheMaskAllows) {
    engine::Image& init = plainPicture(2, 1, 1, 2, 3, 4);
    engine::Image& draw = plainPicture(2, 1, 9, 8, 7, 6);
    // The mask differs only in the alpha of its second pixel; 1 is already enough to let paint
    // through.
    engine::Image& mask = picture(2, 1, {0, 0, 0, 0, 0, 0, 0, 1});
    PaintProbe& masked = surface(init, draw, &mask);
    masked.onDrawCopyImage(0, 1);
    masked.onDrawCopyImage(1, 1);
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(pixelAt(init, 1, 1), ElementsAre(9, 8, 7, 6));

    engine::Image& open = plainPicture(2, 1, 1, 2, 3, 4);
    // The same move without a mask paints the pixel that was blocked above.
    surface(open, draw).onDrawCopyImage(0, 1);
    EXPECT_THAT(pixelAt(open, 0, 1), ElementsAre(9, 8, 7, 6));
}

TEST_F(PixelOperationsTest, MaskAllowsNonZeroAlphaAndEverythingItDoesNotCover) {
    engine::Image& init = plainPicture(3, 3, 0, 0, 0, 0);
    // The alphas are 0 and 9 in the top row, 9 and 0 in the bottom row. The look-up uses the
    // mask's own width and height, not those of the 3 x 3 picture: (1, 1) is index 1 + 2 * (2 - 1)
    // = 3, whose alpha is 0.
    engine::Image& mask = picture(2, 2, {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0});
    PaintProbe& s = surface(init, init, &mask);
    EXPECT_FALSE(s.getIsRange(0, 2));
    EXPECT_TRUE(s.getIsRange(1, 2));
    EXPECT_TRUE(s.getIsRange(0, 1));
    EXPECT_FALSE(s.getIsRange(1, 1));
    EXPECT_TRUE(s.getIsRange(0, 0)) << "row 0 lies past the mask's bytes";
    EXPECT_TRUE(s.getIsRange(0, 3)) << "above the mask: never read before its first byte";
    s.setRangeImage(nullptr);
    EXPECT_TRUE(s.getIsRange(0, 2));
}

TEST_F(PixelOperationsTest, EmptyMaskAllowsEverything) {
    engine::Image& init = plainPicture(1, 1, 1, 1, 1, 1);
    engine::Image& draw = plainPicture(1, 1, 5, 5, 5, 5);
    // An image without bytes covers no pixel, so it acts like no mask at all.
    engine::Image empty;
    surface(init, draw, &empty).onDrawCopyImage(0, 1);
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(5, 5, 5, 5));
}

// The draw image is read at the painted picture's index; where it has no bytes nothing is written.
TEST_F(PixelOperationsTest, SmallerOrEmptyDrawImageLeavesUncoveredPixels) {
    engine::Image& init = plainPicture(2, 2, 1, 1, 1, 1);
    engine::Image& draw = plainPicture(2, 1, 5, 5, 5, 5);
    PaintProbe& s = surface(init, draw);
    // Both rows of the picture are walked, but the draw image has bytes for indices 0 and 1 alone.
    // Those are the picture's top row, y = 2; the bottom row starts at index 2 and is left as it
    // was.
    s._workRects = {{0, 1, 1, 2, 0, 0, false}};
    s.drawCopyData();
    EXPECT_THAT(pixelAt(init, 0, 2), ElementsAre(5, 5, 5, 5));
    EXPECT_THAT(pixelAt(init, 1, 2), ElementsAre(5, 5, 5, 5));
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(1, 1, 1, 1));

    engine::Image empty;
    s.setDrawImage(&empty);
    s.drawClearData();
    // A walk that wrote nothing must report a clean surface, even right after one that painted.
    EXPECT_FALSE(s._isDirty);
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(1, 1, 1, 1));
}

TEST_F(PixelOperationsTest, WalkWithoutPicturesChangesNothing) {
    engine::Image& init = plainPicture(2, 2, 1, 1, 1, 1);
    PaintProbe& s = surface(init, init);
    s.setDrawImage(nullptr);
    s._workRects = {{0, 1, 1, 2, 0, 0, false}};
    s.drawCopyData();
    EXPECT_FALSE(s._isDirty);
    // An image that is present but empty has to end the walk just as a null one does.
    engine::Image empty;
    s.setInitImage(&empty);
    s.setDrawImage(&init);
    s.drawCopyData();
    EXPECT_FALSE(s._isDirty);
}

TEST_F(PixelOperationsTest, CoverWithoutRadiusPaintsNothing) {
    engine::Image& init = plainPicture(1, 1, 255, 255, 255, 255);
    engine::Image& draw = plainPicture(1, 1, 0, 0, 0, 0);
    // The cover fade is a share of the radius, so with radius 0 there is no share to work out and
    // the pixel must stay, even at the brush's very centre.
    PaintProbe& s = surface(init, draw, nullptr, 0);
    s._workRects = {{0, 0, 1, 1, 0, 1, false}};
    s.drawCoverData();
    EXPECT_FALSE(s._isDirty);
    EXPECT_THAT(pixelAt(init, 0, 1), ElementsAre(255, 255, 255, 255));
}

} // namespace
