/*
 * Draws small shapes from manifest entries and checks single pixels of the result. The draw helper
 * takes an entry through parseShape and drawShape to 8-bit RGBA, and at picks one pixel out of it.
 * Pixels are sampled at their centres, so pixel 3 stands for 3.5 in the worked numbers below.
 */
#include "assets/generator/Canvas.h"
#include "assets/generator/JsonFields.h"
#include "assets/generator/Rasterizer.h"
#include "assets/generator/ShapeParser.h"

#include <gtest/gtest.h>

namespace {

// Draws one manifest shape entry on a transparent canvas and returns its 8-bit pixels.
std::vector<std::uint8_t> draw(int w, int h, const char* entry) {
    assetgen::Canvas canvas(w, h);
    nlohmann::json json = nlohmann::json::parse(entry);
    // One entry can give several drawables, as the bottle does. std::get throws if one of them
    // isn't a Shape, so this helper suits only entries made of shapes.
    for (const assetgen::Drawable& d : assetgen::parseShape(assetgen::JsonFields(json, "test")))
        assetgen::drawShape(canvas, std::get<assetgen::Shape>(d));
    return canvas.toRgba8();
}

struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
};
Pixel at(const std::vector<std::uint8_t>& rgba, int w, int x, int y) {
    // Rows follow one another with 4 bytes a pixel: x = 1, y = 0 starts at byte 4.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

TEST(ShapeDrawing, RectCoversExactlyItsBox) {
    auto rgba = draw(10, 10, R"({"type": "rect", "box": [2, 3, 4, 5], "fill": "#ff0000"})");
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The box is x, y, width, height, so [2, 3, 4, 5] covers columns 2 to 5 and rows 3 to
            // 7.
            bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            EXPECT_EQ(at(rgba, 10, x, y), (inside ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 0, 0}))
                << x << "," << y;
        }
}

TEST(ShapeDrawing, HalfCoveredEdgePixelIsHalfTransparent) {
    auto rgba = draw(4, 1, R"({"type": "rect", "box": [0, 0, 1.5, 1], "fill": "#00ff00"})");
    EXPECT_EQ(at(rgba, 4, 0, 0).a, 255);
    // The box ends halfway through pixel 1, and half of 255 rounds to 128. Only alpha drops; the
    // green stays at 255.
    EXPECT_EQ(at(rgba, 4, 1, 0), (Pixel{0, 255, 0, 128}));
    EXPECT_EQ(at(rgba, 4, 2, 0).a, 0);
}

TEST(ShapeDrawing, OutlineRunsInsideTheEdgeAroundTheFill) {
    auto rgba = draw(
        20, 20,
        R"({"type": "ellipse", "center": [10, 10], "radius": 8, "fill": "#ffffff", "outline": {"color": "#000000", "width": 2}})");
    // The circle's top edge is at y = 10 - 8 = 2, and the 2 px outline takes up y = 2 to 4.
    EXPECT_EQ(at(rgba, 20, 10, 10), (Pixel{255, 255, 255, 255})); // centre
    EXPECT_EQ(at(rgba, 20, 10, 3), (Pixel{0, 0, 0, 255}));        // 1.5 px inside the top edge
    EXPECT_EQ(at(rgba, 20, 10, 1).a, 0);                          // outside
}

TEST(ShapeDrawing, VerticalGradientRunsTopToBottomOfTheShape) {
    auto rgba = draw(
        1, 100, R"({"type": "rect", "box": [0, 0, 1, 100], "fill": {"gradient": ["#000000", "#ffffff"]}})");
    // With no direction given the gradient runs downwards. Row 0 lies 0.5 % along, about 1 of 255;
    // row 50 about 129; row 99 about 254.
    EXPECT_LE(at(rgba, 1, 0, 0).r, 3);
    EXPECT_NEAR(at(rgba, 1, 0, 50).r, 128, 2);
    EXPECT_GE(at(rgba, 1, 0, 99).r, 252);
}

TEST(ShapeDrawing, TranslucentFillBlendsOverWhatIsBelow) {
    assetgen::Canvas canvas(1, 1);
    canvas.blend(0, 0, {0, 0, 1, 1}, 1.0);
    // Half red over opaque blue leaves half of each, 127.5 rounded to 128, and the result stays
    // opaque.
    canvas.blend(0, 0, {1, 0, 0, 0.5}, 1.0);
    auto rgba = canvas.toRgba8();
    EXPECT_EQ(at(rgba, 1, 0, 0), (Pixel{128, 0, 128, 255}));
}

TEST(ShapeDrawing, StarHasItsPointsAndItsNotches) {
    // Five points, the first straight up: the top is filled, the notch between two points is not.
    auto rgba = draw(40, 40, R"({"type": "star", "center": [20, 20], "radius": 18, "fill": "#ffff00"})");
    EXPECT_EQ(at(rgba, 40, 20, 4).a, 255);  // near the top point
    // This pixel is about 13.7 from the centre, well within the radius of 18, so a plain disc
    // would fail here.
    EXPECT_EQ(at(rgba, 40, 27, 8).a, 0);    // between the top and the upper right point
    EXPECT_EQ(at(rgba, 40, 20, 20).a, 255); // centre
}

TEST(ShapeDrawing, ComposedShapesDrawEveryPart) {
    auto rgba =
        draw(40, 80, R"({"type": "bottle", "box": [0, 0, 40, 80], "fill": "#0000ff", "cap": "#ff0000"})");
    EXPECT_EQ(at(rgba, 40, 20, 5), (Pixel{255, 0, 0, 255}));  // cap
    EXPECT_EQ(at(rgba, 40, 30, 60), (Pixel{0, 0, 255, 255})); // body beside the shine
    EXPECT_EQ(at(rgba, 40, 2, 16).a, 0);                      // beside the neck
}
