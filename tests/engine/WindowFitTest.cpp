// The portrait game fitted into desktop windows of any shape, and the mouse mapped through the same fit.
#include "engine/platform/WindowFit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FitCase {
    const char* name;
    Size game, window;
    // In window coordinates, whose origin is the top left corner.
    Rect shown;
    float scale;
};

class WindowFitShown : public ::testing::TestWithParam<FitCase> {};

// The smaller of the two ratios is the scale. For 768x1024 in 1024x768 that is 768 / 1024 = 0.75,
// so the game is 576 wide and each bar (1024 - 576) / 2 = 224. In the shrunk phone's row the
// height 1920 * 618 / 1080 = 1098.67 is shown as 1099, while the scale stays unrounded.
TEST_P(WindowFitShown, IsWholeCentredAndScaledToFit) {
    const FitCase& c = GetParam();
    WindowFit fit(c.game, c.window);
    EXPECT_FLOAT_EQ(fit.scale(), c.scale);
    EXPECT_FLOAT_EQ(fit.shown().origin.x, c.shown.origin.x);
    EXPECT_FLOAT_EQ(fit.shown().origin.y, c.shown.origin.y);
    EXPECT_FLOAT_EQ(fit.shown().size.width, c.shown.size.width);
    EXPECT_FLOAT_EQ(fit.shown().size.height, c.shown.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowFitShown,
    ::testing::Values(FitCase{"same_size", {768, 1024}, {768, 1024}, {0, 0, 768, 1024}, 1},
                      FitCase{
                          "landscape_has_bars_beside", {768, 1024}, {1024, 768}, {224, 0, 576, 768}, 0.75f},
                      FitCase{"tall_has_bars_above", {768, 1024}, {768, 1424}, {0, 200, 768, 1024}, 1},
                      FitCase{"shrunk_phone", {1080, 1920}, {618, 1100}, {0, 0, 618, 1099}, 618.0f / 1080},
                      FitCase{"grown", {320, 480}, {640, 960}, {0, 0, 640, 960}, 2}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(WindowFit, MapsTheMouseIntoTheGameAndBack) {
    WindowFit fit({768, 1024}, {1024, 768});
    // The window's top-left corner of the game is the world's top-left; the world's y counts up.
    Vec2 topLeft = fit.toGame({224, 0});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1024);
    // x is (512 - 224) / 0.75 = 384; y is 1024 - 384 / 0.75 = 512.
    Vec2 middle = fit.toGame({512, 384});
    EXPECT_FLOAT_EQ(middle.x, 384);
    EXPECT_FLOAT_EQ(middle.y, 512);
    // Just the round trip is checked: the two mappings must undo each other.
    Vec2 back = fit.toWindow({100, 200});
    Vec2 again = fit.toGame(back);
    EXPECT_FLOAT_EQ(again.x, 100);
    EXPECT_FLOAT_EQ(again.y, 200);
}

TEST(WindowFit, AClickOnABarLandsOnTheGamesNearestEdge) {
    WindowFit fit({768, 1024}, {1024, 768});
    Vec2 left = fit.toGame({10, 384});
    EXPECT_FLOAT_EQ(left.x, 0);
    EXPECT_FLOAT_EQ(left.y, 512);
    // The game ends at 224 + 576 = 800, so 1020 is held to its right edge, 768. The row is inside
    // the game and maps as usual: 1024 - 760 / 0.75 = 10.67.
    Vec2 right = fit.toGame({1020, 760});
    EXPECT_FLOAT_EQ(right.x, 768);
    EXPECT_NEAR(right.y, 10.67f, 0.01f);
}

// The sides are swapped when the width is the greater; a square stays as it is.
TEST(WindowFit, ALandscapeRequestGivesAPortraitGame) {
    EXPECT_EQ(WindowFit::portraitGame({1024, 768}), Size(768, 1024));
    EXPECT_EQ(WindowFit::portraitGame({768, 1024}), Size(768, 1024));
    EXPECT_EQ(WindowFit::portraitGame({500, 500}), Size(500, 500));
}

TEST(WindowFit, AWindowTooBigForTheDisplayShrinksToFitIt) {
    // The height decides: 1080 * 1100 / 1920 = 618.75, whose fraction is dropped so that the
    // window stays within the display. A window that already fits is not enlarged, as the next
    // case shows.
    EXPECT_EQ(WindowFit::windowWithin({1080, 1920}, {1920, 1100}), Size(618, 1100));
    EXPECT_EQ(WindowFit::windowWithin({768, 1024}, {1920, 1100}), Size(768, 1024));
    EXPECT_EQ(WindowFit::windowWithin({3000, 1000}, {1500, 1100}), Size(1500, 500));
    // No display size known: as asked.
    EXPECT_EQ(WindowFit::windowWithin({1080, 1920}, {0, 0}), Size(1080, 1920));
}

TEST(WindowFit, AnEmptyWindowShowsNothingAndMapsNowhere) {
    WindowFit fit({768, 1024}, {0, 0});
    EXPECT_FLOAT_EQ(fit.shown().size.width, 0);
    // With nothing shown there is no scale to divide by; the answer must still be a plain zero,
    // not an infinity or NaN.
    Vec2 p = fit.toGame({10, 10});
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
}

} // namespace
