// The six painting tools paint their face layer at their brush tip, not under the finger; the room's
// reset leaves the eyeliner and the eyebrows.
#include "rooms/makeup/MakeupScript.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace makeup_test;
using velvira_test::ScriptRun;

namespace {

// Selects the formula in tipOf that turns the finger's position into the tip's. It follows how the
// held tool leans, so tools from different pages can share a value, as the eyeliner and the eye
// shadow brush do.
enum class Tip { Lean45, Brow, Blush, Lipstick };

struct PaintCase {
    // Becomes the suffix of the test's name through the lambda at the instantiation, so it must be
    // unique within the suite and hold just letters, digits and underscores.
    const char* name;
    const char* tool;
    int page;
    Tip tip;
    float fingerX, fingerY; // chosen so that the tip lands on the layer's colour
    bool fingerClear;       // the finger is further from the tip than the brush reaches
};

// Where the tip of the dragged copy is, for the finger at (x, y), by the room's rules.
engine::Vec2 tipOf(const nlohmann::json& copy, Tip tip, const std::string& tool, float x, float y) {
    // Size and anchor are read unscaled, so the offsets below are in the copy's own units until
    // the return multiplies them by its scale.
    const float h = copy["size"][1].get<float>();
    const float ax = copy["anchor"][0].get<float>();
    const float ay = copy["anchor"][1].get<float>();
    const float sx = copy["scale"][0].get<float>();
    const float sy = copy["scale"][1].get<float>();
    float dx = 0, dy = 0;
    switch (tip) {
    case Tip::Lean45:
        // The part of the picture above the anchor is h * (1 - ay) long; leaning 45 degrees, it
        // reaches equally far left and up. The eyeliner case shows it: finger (412, 566), tip
        // (334, 644), 78 units on both axes.
        dx = dy = h * (1 - ay) * 0.70710677f;
        break;
    case Tip::Brow:
        dx = h * ax * 0.70710677f;
        dy = h * ay * 0.70710677f;
        break;
    case Tip::Blush:
        // The number in the tool's name picks the pose: blush_brush1 gives 1 and leans 20 degrees,
        // blush_brush7 gives 7 and takes the flat branch. std::stoi throws if no digits follow the
        // prefix, so Tip::Blush needs a tool named this way.
        if (std::stoi(tool.substr(std::string("blush_brush").size())) <= 5) {
            float lean = static_cast<float>(20.0 / 180.0 * M_PI);
            dx = h * ay * std::sin(lean);
            dy = h * ay * std::cos(lean);
        } else {
            dx = h * (1 - ay);
            dy = h * ay;
        }
        break;
    case Tip::Lipstick:
        // Sine and cosine of 30 degrees. For the lipstick case the tip is 45 units left of the
        // finger and 78 above it, which is that slope.
        dx = h * (1 - ay) * 0.5f;
        dy = h * (1 - ay) * 0.8660254f;
        break;
    }
    // y points up, so a positive dx moves the tip left and a positive dy moves it up.
    return {x - dx * sx, y + dy * sy};
}

class MakeupPaint : public ::testing::TestWithParam<PaintCase> {};

// Compares the face before and after one stroke at two points: the tip, worked out from the dumped
// copy, must change, and the finger's own point must not.
TEST_P(MakeupPaint, PaintsItsLayerAtTheBrushTip) {
    const PaintCase& c = GetParam();
    std::string script = std::string(ENTER_ROOM) + AFTER_INTRO;
    if (c.page > 0)
        script += swipeToPage(c.page);
    script += "screenshot clean.png\ndown @" + std::string(c.tool) + "\nwait 0.15\n";
    // The sideways wiggle ends back on the finger's listed point, so the copy dumped next belongs
    // to exactly the coordinates handed to tipOf.
    for (float dx : {0.0f, -6.0f, 6.0f, 0.0f})
        script += moveTo(c.fingerX + dx, c.fingerY) + "wait 0.06\n";
    // The dump comes before the release, while the copy is still held. The painted picture waits
    // half a second after it, since a tool still drawn over either sampled point would be mistaken
    // for paint.
    script += "dump held.json\nup " + std::to_string(c.fingerX) + " " + std::to_string(c.fingerY) +
              "\nwait 0.5\nscreenshot painted.png\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json* copy = draggedCopy(r.dumps[0], c.tool);
    ASSERT_NE(copy, nullptr);
    engine::Vec2 tip = tipOf(*copy, c.tip, c.tool, c.fingerX, c.fingerY);

    engine::Image clean, painted;
    velvira_test::readPicture(r.file("clean.png"), clean);
    velvira_test::readPicture(r.file("painted.png"), painted);
    // Rounds to the nearest whole pixel, halves away from zero: the eye shadow finger (407.5,
    // 566.5) is read at (408, 567).
    auto at = [](const engine::Image& picture, float x, float y) {
        return velvira_test::worldPixel(picture, static_cast<int>(std::lround(x)),
                                        static_cast<int>(std::lround(y)));
    };
    EXPECT_FALSE(velvira_test::closeTo(at(painted, tip.x, tip.y), at(clean, tip.x, tip.y), 20))
        << "nothing painted at the tip (" << tip.x << ", " << tip.y << ")";
    // The small blush brush skips this check: its tip is just 7 units left of the finger and 20
    // above, so its paint may cover the finger's point too.
    if (c.fingerClear) {
        EXPECT_PRED3(velvira_test::closeTo, at(painted, c.fingerX, c.fingerY),
                     at(clean, c.fingerX, c.fingerY), 3);
    }
}

// Tips on the face (y up): lids (334, 644), brows (338, 671), lashes (334, 647), shadow (334, 640),
// cheek (304, 554), lips (384, 513).
INSTANTIATE_TEST_SUITE_P(
    Tools, MakeupPaint,
    ::testing::Values(PaintCase{"eyeliner", "eyeliner_pencil4", 3, Tip::Lean45, 412, 566, true},
                      PaintCase{"eyebrow", "eyebrow_pencil1", 3, Tip::Brow, 384, 625, true},
                      PaintCase{"eyelashes", "browbrush1", 4, Tip::Lean45, 412, 569, true},
                      PaintCase{"eye_shadow", "eye_shadow_brush1", 5, Tip::Lean45, 407.5f, 566.5f, true},
                      PaintCase{"small_blush_brush_leans_20", "blush_brush1", 7, Tip::Blush, 311, 534, false},
                      PaintCase{"big_blush_brush_lies_flat", "blush_brush7", 7, Tip::Blush, 346, 456, true},
                      PaintCase{"lipstick", "lipstick1", 9, Tip::Lipstick, 429, 435, true}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

// The pencil touched last decides the eyeliner's colour: pencil 4 paints blue, pencil 2 brown.
TEST(MakeupEyeliner, PaintsTheColourOfThePencilTouched) {
    // The tip stays 78 units left of and above the finger, so it runs from x 334 to 328 and back,
    // over the pixel read below.
    std::string stroke = "wait 0.15\n" + moveTo(412, 566) + "wait 0.06\n" + moveTo(406, 566) + "wait 0.06\n" +
                         moveTo(412, 566) + "wait 0.06\nup 412 566\nwait 0.5\n";
    // Pencil 2 is in reach right after the intro, while pencil 4 needs the swipe to page 3.
    // Nothing is wiped in between, so the blue stroke has to cover the brown one at the same
    // pixel.
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "down @eyeliner_pencil2\n" + stroke +
                       "screenshot brown.png\n" + swipeToPage(3) + "down @eyeliner_pencil4\n" + stroke +
                       "screenshot blue.png\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    engine::Image brown, blue;
    velvira_test::readPicture(r.file("brown.png"), brown);
    velvira_test::readPicture(r.file("blue.png"), blue);
    EXPECT_PRED3(velvira_test::closeTo, velvira_test::worldPixel(brown, 334, 644),
                 engine::Color4B(0x6b, 0x3a, 0x1e, 255), 12);
    EXPECT_PRED3(velvira_test::closeTo, velvira_test::worldPixel(blue, 334, 644),
                 engine::Color4B(0x1f, 0x5f, 0xd0, 255), 12);
}

struct VisitCase {
    const char* name;
    // Script lines that must end in a newline and leave the makeup room newly entered, because
    // AFTER_INTRO is appended straight after them.
    const char* away; // what happens between painting and looking again
    bool keeps;
};

class MakeupPaintKept : public ::testing::TestWithParam<VisitCase> {};

// Lips painted, the room left and entered again: the paint is still there, unless the room was restarted.
TEST_P(MakeupPaintKept, OverAnotherVisitUnlessRestarted) {
    const VisitCase& c = GetParam();
    // With the finger at x 429, 423 and 435 the tip passes 384, 378 and 390, so the sampled lip
    // pixel at 384 lies in the middle of the stroke.
    const std::string stroke = "down @lipstick1\nwait 0.15\n" + moveTo(429, 435) + "wait 0.06\n" +
                               moveTo(423, 435) + "wait 0.06\n" + moveTo(435, 435) +
                               "wait 0.06\nup 435 435\nwait 0.5\n";
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "screenshot clean.png\n" + swipeToPage(9) +
                       stroke + "screenshot painted.png\n" + c.away + AFTER_INTRO + "screenshot again.png\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    engine::Image clean, painted, again;
    velvira_test::readPicture(r.file("clean.png"), clean);
    velvira_test::readPicture(r.file("painted.png"), painted);
    velvira_test::readPicture(r.file("again.png"), again);
    const engine::Color4B lips = velvira_test::worldPixel(painted, 384, 513);
    // Stops here if the stroke left no clear mark. Without a painted colour well apart from the
    // clean one, the two comparisons below could not tell kept paint from removed paint.
    ASSERT_FALSE(velvira_test::closeTo(lips, velvira_test::worldPixel(clean, 384, 513), 20));
    // Both directions are checked: kept paint must match the painted lips and differ from the
    // clean ones, removed paint the reverse. A third colour, such as half-faded paint, fails in
    // either case.
    EXPECT_EQ(velvira_test::closeTo(velvira_test::worldPixel(again, 384, 513), lips, 3), c.keeps);
    EXPECT_EQ(velvira_test::closeTo(velvira_test::worldPixel(again, 384, 513),
                                    velvira_test::worldPixel(clean, 384, 513), 3),
              !c.keeps);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, MakeupPaintKept,
    ::testing::Values(
        VisitCase{"to_dress_up_and_back", "tap @pic:anniu2.png\nwait 1.2\ntap @pic:anniu1.png\nwait 1.2\n",
                  true},
        VisitCase{"to_skin_care_and_back", "tap @pic:anniu1.png\nwait 4.2\ntap @pic:anniu2.png\nwait 0.8\n",
                  true},
        VisitCase{"a_new_game_from_the_title",
                  "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu10.png\nwait 2\ntap @begin2_start\nwait 3.9\n"
                  "tap @pic:anniu2.png\nwait 0.8\n",
                  false},
        VisitCase{"restarted", "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu7.png\nwait 0.5\n", false}),
    [](const ::testing::TestParamInfo<VisitCase>& info) { return std::string(info.param.name); });

} // namespace
