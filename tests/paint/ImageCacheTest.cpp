/*
 * Checks how a painting surface looks pictures up by file name and keeps them in separate caches
 * for the picture painted on, the picture painted with and the mask. The tests change a file or
 * its loaded bytes between two look-ups, then compare pointers and pixels to tell a cached image
 * from a fresh load. Names resolve against the fixture's temporary asset folder.
 */
#include "PaintFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using ImageCacheTest = PaintFixture;

TEST_F(ImageCacheTest, SecondLookUpReturnsTheCachedImageWithoutLoading) {
    writePicture("face.png", 1, 1, {1, 2, 3, 4});
    PaintProbe& s = probe();
    engine::Image* first = s.getInitImageIcon("face.png");
    // The file now holds other bytes, so a second load would show up as 9s below.
    writePicture("face.png", 1, 1, {9, 9, 9, 9});
    EXPECT_EQ(s.getInitImageIcon("face.png"), first);
    EXPECT_THAT(pixelAt(*first, 0, 1), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(s._initIcons.size(), 1u);
}

TEST_F(ImageCacheTest, SameNameInTwoCachesNamesTwoImages) {
    writePicture("blank.png", 1, 1, {1, 2, 3, 4});
    PaintProbe& s = probe();
    engine::Image* init = s.getInitImageIcon("blank.png");
    engine::Image* draw = s.getDrawImageIcon("blank.png");
    EXPECT_NE(init, draw);
    EXPECT_THAT(pixelAt(*draw, 0, 1), ElementsAre(1, 2, 3, 4));
}

TEST_F(ImageCacheTest, RangeNamesWithoutPngGiveNullAndCacheNothing) {
    writePicture("mask", 1, 1, {1, 2, 3, 4});
    PaintProbe& s = probe();
    EXPECT_EQ(s.getRangeImageIcon(""), nullptr);
    // A file of this name does exist, so the null comes from the name's missing ending and not
    // from a failed load.
    EXPECT_EQ(s.getRangeImageIcon("mask"), nullptr);
    EXPECT_TRUE(s._rangeIcons.empty());
}

TEST_F(ImageCacheTest, MissingPictureIsCachedEmpty) {
    PaintProbe& s = probe();
    engine::Image* missing = s.getRangeImageIcon("nowhere.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_EQ(s.getRangeImageIcon("nowhere.png"), missing);
    EXPECT_EQ(s._rangeIcons.size(), 1u);
}

TEST_F(ImageCacheTest, InitDrawImageThrowsThePaintingAway) {
    writePicture("face.png", 1, 1, {1, 2, 3, 4});
    PaintProbe& s = probe();
    engine::Image* face = s.getInitImageIcon("face.png");
    // Edits the cached bytes in place, as a brush would; the file still holds 1, 2, 3, 4.
    face->getData()[0] = 200;
    s.initDrawImage("other.png");
    EXPECT_EQ(face->getData()[0], 200);
    // The reload refills the same Image object, so pointers handed out earlier stay valid.
    s.initDrawImage("face.png");
    EXPECT_EQ(s.getInitImageIcon("face.png"), face);
    EXPECT_THAT(pixelAt(*face, 0, 1), ElementsAre(1, 2, 3, 4));
}

} // namespace
