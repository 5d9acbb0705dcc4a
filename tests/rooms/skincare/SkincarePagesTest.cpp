// The page strip: the intro that refuses touches, the snap after a swipe, and what a page change clears.
#include "rooms/skincare/SkincareScript.h"

#include <gtest/gtest.h>

using namespace skincare_test;
using velvira_test::ScriptRun;

namespace {

// A puff held on its page during the intro is not lifted; the same hold after the intro is.
TEST(SkincareIntro, RefusesTouchesUntilTheStripHasScrolledIn) {
    ScriptRun r = play(std::string(ENTER_ROOM) +
                       "wait 1\ndown @puff1_mask\nwait 0.3\nup @puff1_mask\ndump intro.json\n" + AFTER_INTRO +
                       "down @puff1_mask\nwait 0.3\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_NE(strip(r.dumps[0])["position"][0], 0.0); // still scrolling
    EXPECT_EQ(draggedCopy(r.dumps[0], "puff1_mask"), nullptr);
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", "puff1_mask"))["visible"], true);
    EXPECT_EQ(strip(r.dumps[1])["position"][0], 0.0);
    EXPECT_NE(draggedCopy(r.dumps[1], "puff1_mask"), nullptr);
}

struct SnapCase {
    const char* name;
    int fromPage;
    float swipe; // finger travel along the frame, positive to the right
    double snappedX;
    int page;
};

class SkincareSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SkincareSnap, SnapsTheStripToAPage) {
    const SnapCase& c = GetParam();
    std::string script = std::string(ENTER_ROOM) + AFTER_INTRO;
    if (c.fromPage > 0)
        script += swipeToPage(c.fromPage);
    float end = 384.0f + c.swipe;
    script += "down 384 30\n" + moveTo(end, 30) + "wait 1 frames\ndump released.json\nup " +
              std::to_string(end) + " 30\nwait 0.3\n" + "dump snapped.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_DOUBLE_EQ(strip(r.dumps[0])["position"][0].get<double>(), -768.0 * c.fromPage + c.swipe);
    EXPECT_DOUBLE_EQ(strip(r.dumps[1])["position"][0].get<double>(), c.snappedX);
    EXPECT_EQ(dottedPage(r.dumps[1]), c.page);
}

INSTANTIATE_TEST_SUITE_P(Swipes, SkincareSnap,
                         ::testing::Values(SnapCase{"left_to_800_stays_on_page_1", 1, -32, -768, 1},
                                           SnapCase{"left_to_900_turns_to_page_2", 1, -132, -1536, 2},
                                           SnapCase{"right_to_1400_turns_back_to_page_1", 2, 136, -768, 1},
                                           SnapCase{"right_to_1430_stays_on_page_2", 2, 106, -1536, 2},
                                           SnapCase{"right_of_the_first_page_springs_back", 0, 40, 0, 0},
                                           SnapCase{"beyond_the_last_page_springs_back", 4, -100, -3072, 4}),
                         [](const ::testing::TestParamInfo<SnapCase>& info) {
                             return std::string(info.param.name);
                         });

// Painting the face mask, then a lemon slice and an eye pad; each page change clears what the page
// before left on the face.
TEST(SkincarePageChange, WipesTheMaskAndTakesSlicesAndPadsOff) {
    std::string script = std::string(ENTER_ROOM) + AFTER_INTRO + "screenshot clean.png\n" + holdAt(165, 110);
    for (int i = 0; i < 6; ++i)
        script += moveTo(370.0f + 6 * i, 600) + "wait 0.05\n";
    script += "up 400 600\nwait 0.4\nscreenshot masked.png\n";
    script += swipeToPage(2) + "screenshot wiped.png\n";
    script += holdAt(80, 130) + moveTo(334, 614) + "up 334 614\nwait 0.3\ndump slice_on.json\n";
    // Page 2 to page 3: the slice slides off.
    script += "down 384 30\n" + moveTo(184, 30) + "up 184 30\nwait 1.2\ndump slice_off.json\n";
    script += "down 384 30\n" + moveTo(184, 30) + "up 184 30\nwait 0.3\n";
    script += holdAt(80, 120) + moveTo(334, 614) + "up 334 614\nwait 0.3\ndump pad_on.json\n";
    script += "down 384 30\n" + moveTo(584, 30) + "up 584 30\nwait 1.2\ndump pad_off.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;

    engine::Image clean, masked, wiped;
    velvira_test::readPicture(r.file("clean.png"), clean);
    velvira_test::readPicture(r.file("masked.png"), masked);
    velvira_test::readPicture(r.file("wiped.png"), wiped);
    engine::Color4B skin = velvira_test::worldPixel(clean, 384, 600);
    EXPECT_FALSE(velvira_test::closeTo(velvira_test::worldPixel(masked, 384, 600), skin, 20));
    EXPECT_PRED3(velvira_test::closeTo, velvira_test::worldPixel(wiped, 384, 600), skin, 3);

    const nlohmann::json& slice = *named(girl(r.dumps[0]), "lemon1_mask");
    EXPECT_EQ(slice["visible"], true);
    EXPECT_EQ((*named(girl(r.dumps[1]), "lemon1_mask"))["visible"], false);
    EXPECT_EQ((*named(girl(r.dumps[1]), "lemon1_mask"))["position"], slice["position"]);
    const nlohmann::json& sliceTool = *namedIn(r.dumps[1]["scene"], "page2", "lemon1_mask");
    EXPECT_EQ(sliceTool["visible"], true);
    EXPECT_EQ(sliceTool["scale"], nlohmann::json({1.0, 1.0}));

    EXPECT_EQ((*named(girl(r.dumps[2]), "yanmo1_mask"))["visible"], true);
    EXPECT_EQ((*named(girl(r.dumps[3]), "yanmo1_mask"))["visible"], false);
    EXPECT_EQ((*namedIn(r.dumps[3]["scene"], "page4", "yanmo1_mask"))["visible"], true);
}

} // namespace

namespace {

// A finger thrown far off either side of the screen leaves the strip on a page, not at a position
// that is no number.
TEST(SkincareWildSwipe, LeavesTheStripOnAPage) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO +
                       "down 384 30\nmove 3e38 30\nmove -3e38 30\nup -3e38 30\nwait 0.3\ndump d.json\n"
                       "down 384 30\nmove -3e38 30\nmove 3e38 30\nup 3e38 30\nwait 0.3\ndump e.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    // Clamped to the window, each move ends at an edge: the first swipe ends 384 left of where it began
    // and turns to page 1, the second ends 384 right of it and turns back.
    EXPECT_EQ(strip(r.dumps[0])["position"][0], -768.0);
    EXPECT_EQ(strip(r.dumps[1])["position"][0], 0.0);
    EXPECT_EQ(dottedPage(r.dumps[0]), 1);
    EXPECT_EQ(dottedPage(r.dumps[1]), 0);
}

} // namespace
