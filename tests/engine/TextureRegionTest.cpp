// Region updates of a texture: only the region's pixels change, and a drawing backend holding an older
// version learns exactly what to upload again, or the whole picture when that is no longer known.
#include "engine/image/Texture2D.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

constexpr int kSide = 8;

std::vector<std::uint8_t> plain(std::uint8_t value, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, value);
    // Every byte starts as value; from byte 3 on, each fourth one is a pixel's alpha.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = alpha;
    return rgba;
}

class TextureRegionTest : public ::testing::Test {
  protected:
    // Starts with colour 0 while next has 9, so a pixel's first byte tells whether it was copied.
    void SetUp() override { texture.initWithRawData(plain(0, 255).data(), kSide, kSide); }
    void update(const PixelRect& region) { texture.updateRegion(next.data(), region); }

    Texture2D texture;
    std::vector<std::uint8_t> next = plain(9, 255);
};

TEST_F(TextureRegionTest, CopiesOnlyTheRegion) {
    update({2, 3, 2, 1});
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool inside = y == 3 && (x == 2 || x == 3);
            EXPECT_EQ(texture.getPixels()[(y * kSide + x) * 4], inside ? 9 : 0) << x << "," << y;
        }
}

TEST_F(TextureRegionTest, ARegionOffThePictureChangesNothing) {
    const std::uint64_t version = texture.getVersion();
    // x starts at 8, one past the last column, and the second region is empty. Keeping the version
    // matters: a new one would make a backend upload for no change.
    EXPECT_FALSE(texture.updateRegion(next.data(), {kSide, 0, 3, 3}));
    EXPECT_FALSE(texture.updateRegion(next.data(), {}));
    EXPECT_EQ(texture.getVersion(), version);
}

TEST_F(TextureRegionTest, ARegionPartlyOffThePictureIsClipped) {
    const std::uint64_t before = texture.getVersion();
    update({6, -2, 5, 4});
    // Columns 6 to 10 are cut to 6 and 7, and rows -2 to 1 are cut to 0 and 1, which gives {6, 0,
    // 2, 2}.
    EXPECT_EQ(texture.changedSince(before), (PixelRect{6, 0, 2, 2}));
}

struct ChangedCase {
    const char* name;
    std::vector<PixelRect> updates;
    int versionsBack; // the version a copy holds, counted back from the newest
    PixelRect expected;
};

class ChangedSinceTest : public TextureRegionTest, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedSinceTest, NamesWhatToUploadAgain) {
    for (const PixelRect& region : GetParam().updates)
        update(region);
    // Each region update raises the version by one, so subtracting versionsBack gives the version
    // of a copy that missed that many changes.
    EXPECT_EQ(texture.changedSince(texture.getVersion() - GetParam().versionsBack), GetParam().expected);
}

const PixelRect kWhole = PixelRect::whole(kSide, kSide);

// The regions missed are joined into one box: {1, 1, 2, 2} ends at (3, 3) and {5, 6, 1, 1} at (6,
// 7), so the box is {1, 1, 5, 6}. One update but two versions back reaches past the first picture,
// and a copy 10 back has outrun the regions remembered, so both get the whole.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangedSinceTest,
    ::testing::Values(ChangedCase{"CurrentCopy", {{1, 1, 2, 2}}, 0, {}},
                      ChangedCase{"OneBehind", {{1, 1, 2, 2}, {5, 6, 1, 1}}, 1, {5, 6, 1, 1}},
                      ChangedCase{"TwoBehindGetsBoth", {{1, 1, 2, 2}, {5, 6, 1, 1}}, 2, {1, 1, 5, 6}},
                      ChangedCase{"OlderThanTheRegionsGetsAll", {{1, 1, 2, 2}}, 2, kWhole},
                      ChangedCase{"TooFarBehindGetsAll", std::vector<PixelRect>(12, PixelRect{0, 0, 1, 1}),
                                  10, kWhole}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextureRegionTest, AWholeReplacementForgetsTheRegions) {
    update({1, 1, 2, 2});
    const std::uint64_t before = texture.getVersion();
    texture.updateWithData(next.data(), kSide, kSide);
    // The copy is one version behind, but that step replaced every pixel, so the whole picture
    // comes back and not the earlier region.
    EXPECT_EQ(texture.changedSince(before), kWhole);
    EXPECT_EQ(texture.changedSince(texture.getVersion()), PixelRect{});
}

TEST_F(TextureRegionTest, OpacityFollowsThePixelsThroughRegionUpdates) {
    EXPECT_TRUE(texture.isOpaque());
    update({0, 0, 4, 4});
    EXPECT_TRUE(texture.isOpaque());
    // Alpha 254 in a single corner pixel is enough to lose opacity, and painting it over at 255
    // must win it back, so the answer cannot just stay false once it has turned.
    next = plain(9, 254);
    update({7, 7, 1, 1});
    EXPECT_FALSE(texture.isOpaque());
    next = plain(9, 255);
    update({7, 7, 1, 1});
    EXPECT_TRUE(texture.isOpaque());
}

// A 3 x 2 cell picture, transparent but for what each case paints; a cell is judged with the texels
// one beyond its edges, which a filtered sample inside it may read.
struct CellCase {
    const char* name;
    PixelRect painted;
    std::uint8_t alpha;
    std::vector<CellCover> expected; // row by row
};

class PictureCellsTest : public ::testing::TestWithParam<CellCase> {};

constexpr int kCell = PictureCells::kCellTexels;
constexpr CellCover T = CellCover::Transparent;
constexpr CellCover O = CellCover::Opaque;
constexpr CellCover M = CellCover::Mixed;

TEST_P(PictureCellsTest, JudgesEachCellWithItsBorder) {
    const int width = 3 * kCell - 2; // the last column is narrower
    const int height = 2 * kCell;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    const PixelRect painted = GetParam().painted.clippedTo(width, height);
    for (int y = painted.y; y < painted.y + painted.height; ++y)
        for (int x = painted.x; x < painted.x + painted.width; ++x)
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = GetParam().alpha;
    PictureCells cells;
    cells.classify(rgba.data(), width, height);
    std::vector<CellCover> judged;
    for (int row = 0; row < cells.rows(); ++row)
        for (int column = 0; column < cells.columns(); ++column)
            judged.push_back(cells.at(column, row));
    EXPECT_EQ(judged, GetParam().expected);
}

// The shown texels are the cells that are not transparent, with the ones between them, as texels.
PixelRect cellsShown(const PictureCells& cells) {
    PixelRect shown;
    for (int row = 0; row < cells.rows(); ++row)
        for (int column = 0; column < cells.columns(); ++column)
            if (cells.at(column, row) != CellCover::Transparent)
                shown = shown.united(cells.texels(row, column, column));
    return shown;
}

// Which 4 × 4 parts of a cell hold a texel not fully transparent, looked at texel by texel.
std::uint16_t partsShown(const std::vector<std::uint8_t>& rgba, int width, int height, int column, int row) {
    std::uint16_t shown = 0;
    // Only the cell's own texels count, without the border that its cover looks at, and the last
    // column stops at the picture's edge.
    for (int y = row * kCell; y < std::min(height, (row + 1) * kCell); ++y)
        for (int x = column * kCell; x < std::min(width, (column + 1) * kCell); ++x)
            if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0)
                shown |= static_cast<std::uint16_t>(1u << ((y % kCell) / 4 * 4 + (x % kCell) / 4));
    return shown;
}

TEST(PictureCellsShown, FollowTheCellsAsRegionsChange) {
    const int width = 5 * kCell - 2, height = 4 * kCell;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    PictureCells cells;
    cells.classify(rgba.data(), width, height);
    EXPECT_TRUE(cells.shownTexels().isEmpty());
    // Texels are shown and hidden in an order that makes the shown box both grow and shrink, and
    // the last step leaves the picture transparent again.
    const struct {
        int x, y;
        std::uint8_t alpha;
    } steps[] = {{20, 40, 255}, {width - 1, 3, 90}, {20, 40, 0},
                 {33, 33, 255}, {width - 1, 3, 0},  {33, 33, 0}};
    for (const auto& step : steps) {
        rgba[(static_cast<std::size_t>(step.y) * width + step.x) * 4 + 3] = step.alpha;
        cells.reclassify(rgba.data(), {step.x, step.y, 1, 1});
        // The box is checked against the cells' own covers, the parts below against the pixels, so
        // an update that left either behind would show.
        const PixelRect expected = cellsShown(cells);
        EXPECT_EQ(cells.shownTexels(), expected) << "after the texel at " << step.x << ", " << step.y;
        for (int row = 0; row < cells.rows(); ++row)
            for (int column = 0; column < cells.columns(); ++column)
                EXPECT_EQ(cells.shownParts(column, row), partsShown(rgba, width, height, column, row))
                    << "cell " << column << ", " << row << " after the texel at " << step.x << ", " << step.y;
    }
    EXPECT_TRUE(cells.shownTexels().isEmpty());
}

// The cover looks one texel beyond a cell, but not beyond the picture, or AllOpaque could not be
// opaque at the edges. OpaqueColumn leaves even the middle cells mixed, since their border is
// transparent; painting one texel more on each side, from kCell - 1 for kCell + 2 texels, makes
// them opaque.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureCellsTest,
    ::testing::Values(
        CellCase{"AllTransparent", {}, 0, {T, T, T, T, T, T}},
        CellCase{"AllOpaque", {0, 0, 3 * kCell, 2 * kCell}, 255, {O, O, O, O, O, O}},
        CellCase{"HalfAlphaEverywhere", {0, 0, 3 * kCell, 2 * kCell}, 128, {M, M, M, M, M, M}},
        // One opaque texel at the top-left of the middle cell reaches into its neighbours.
        CellCase{"TexelAtACorner", {kCell, kCell, 1, 1}, 255, {M, M, T, M, M, T}},
        // The middle column opaque: its neighbours see it across the edge.
        CellCase{"OpaqueColumn", {kCell, 0, kCell, 2 * kCell}, 255, {M, M, M, M, M, M}},
        CellCase{"OpaqueInsideItsBorder", {kCell - 1, 0, kCell + 2, 2 * kCell}, 255, {M, O, M, M, O, M}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextureRegionTest, TheNullRendererRecordsTheUploadsABackendWouldMake) {
    NullRenderer renderer;
    auto draw = [&] {
        renderer.drawTexture(texture, AffineTransform::identity(), {8, 8}, {}, false, false,
                             BlendMode::Alpha);
    };
    draw();
    EXPECT_EQ(renderer.lastUpload(), kWhole);
    draw();
    EXPECT_EQ(renderer.lastUpload(), PixelRect{});
    update({2, 3, 4, 1});
    draw();
    EXPECT_EQ(renderer.lastUpload(), (PixelRect{2, 3, 4, 1}));
    // 64 pixels for the first draw, 4 for the region and none between, at 4 bytes each: 272.
    EXPECT_EQ(renderer.uploadedBytes(), (64u + 4u) * 4u);
}

} // namespace
