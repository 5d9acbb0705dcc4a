// How a touch on the panel becomes a drag, a swipe or a tap; what a tapped box, bottle or list opener
// does at release; and the side panel that a touch keeps in or sends out.
#include "rooms/makeup/MakeupScript.h"

#include <gtest/gtest.h>

using namespace makeup_test;
using velvira_test::ScriptRun;

namespace {

struct LiftCase {
    const char* name;
    const char* tool;    // on the first page
    const char* gesture; // after touching down on the tool, from (0, 0) relative to it
    bool lifted;
};

class MakeupLift : public ::testing::TestWithParam<LiftCase> {};

// The eyeliner pencil stands at (530, 153), the comb at (90, 123).
TEST_P(MakeupLift, LiftsOnlyByHoldingOrFlickingUp) {
    const LiftCase& c = GetParam();
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "down @" + c.tool + "\n" + c.gesture + "dump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(draggedCopy(r.dumps[0], c.tool) != nullptr, c.lifted);
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", c.tool))["visible"], !c.lifted);
    EXPECT_EQ(strip(r.dumps[0])["position"][0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, MakeupLift,
    ::testing::Values(LiftCase{"held_still", "eyeliner_pencil1", "wait 0.15\n", true},
                      LiftCase{"moved_sideways_first", "eyeliner_pencil1", "move 560 158\nwait 0.3\n", false},
                      LiftCase{"moved_only_horizontally", "eyeliner_pencil1", "move 560 153\nwait 0.15\n",
                               true},
                      LiftCase{"flicked_up_51", "eyeliner_pencil1", "move 530 204\nwait 1 frames\n", true},
                      LiftCase{"flicked_up_50", "eyeliner_pencil1", "move 530 203\n", false},
                      LiftCase{"comb_flicked_up_51", "comb_makeup", "move 90 174\nwait 0.15\n", false},
                      LiftCase{"comb_held_still", "comb_makeup", "wait 0.15\n", false}),
    [](const ::testing::TestParamInfo<LiftCase>& info) { return std::string(info.param.name); });

struct HopCase {
    const char* name;
    int page;
    const char* box;
    const char* applicator;
    int jumpSounds;
};

class MakeupBoxTap : public ::testing::TestWithParam<HopCase> {};

// A tap on a box or bottle makes its applicator on the same page hop, then the box itself.
TEST_P(MakeupBoxTap, MakesItsApplicatorHopThenItself) {
    const HopCase& c = GetParam();
    std::string script = std::string(ENTER_ROOM) + AFTER_INTRO;
    if (c.page > 0)
        script += swipeToPage(c.page);
    ScriptRun r = play(script + "tap @" + c.box + "\nwait 0.1\ndump d.json\nwait 0.6\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    std::string page = "page" + std::to_string(c.page);
    // 0.1 s into their hops both stand higher than where they come down again.
    for (const char* tool : {c.applicator, c.box}) {
        const nlohmann::json& hopping = *namedIn(r.dumps[0]["scene"], page, tool);
        const nlohmann::json& landed = *namedIn(r.dumps[1]["scene"], page, tool);
        EXPECT_GT(hopping["position"][1].get<double>(), landed["position"][1].get<double>()) << tool;
        EXPECT_EQ(landed["position"][0], hopping["position"][0]) << tool;
    }
    EXPECT_EQ(playCount(r, "jump.mp3"), c.jumpSounds);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MakeupBoxTap,
    ::testing::Values(HopCase{"blush_box_7", 7, "blush_box7", "blush_brush7", 2},
                      HopCase{"blush_box_12", 8, "blush_box12", "blush_brush12", 2},
                      HopCase{"eye_shadow_box_10", 6, "eye_shadow_box10", "eye_shadow_brush10", 2},
                      HopCase{"lash_box_2", 4, "browbrushred2", "browbrush2", 2},
                      HopCase{"eyeliner_bottle_1_is_silent", 0, "eyeliner_bottle1", "eyeliner_pencil1", 0},
                      HopCase{"eyeliner_bottle_2", 0, "eyeliner_bottle2", "eyeliner_pencil2", 2}),
    [](const ::testing::TestParamInfo<HopCase>& info) { return std::string(info.param.name); });

// An eye box recolours the eyes with its own number.
TEST(MakeupEyeBox, SetsTheEyePictureOfItsNumber) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + swipeToPage(2) +
                       "tap @eye_box11\nwait 0.1\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ((*named(girl(r.dumps[0]), "eye_makeup"))["picture"], "eye11.png");
    EXPECT_EQ(playCount(r, "liftbutton.mp3"), 1);
}

struct OpenerCase {
    const char* name;
    const char* tool;
    bool opens;
};

class MakeupDraggedOpener : public ::testing::TestWithParam<OpenerCase> {};

// Released 60 units to the side of where it went down, only the earring box still opens its list.
TEST_P(MakeupDraggedOpener, OpensItsListOnlyForTheEarringBox) {
    const OpenerCase& c = GetParam();
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "dump at.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json& tool = *named(r.dumps[0]["scene"], c.tool);
    float x = tool["world"][0].get<float>(), y = tool["world"][1].get<float>();
    std::string away = std::to_string(x + 60) + " " + std::to_string(y);
    r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "down @" + c.tool + "\nmove " + away + "\nup " + away +
             "\nwait 0.3\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(sidePanel(r.dumps[0])["visible"], c.opens);
    EXPECT_EQ(shownList(r.dumps[0]) != nullptr, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Openers, MakeupDraggedOpener,
                         ::testing::Values(OpenerCase{"earring_box", "earring_box_makeup", true},
                                           OpenerCase{"comb", "comb_makeup", false},
                                           OpenerCase{"necklace_box", "necklace_box_makeup", false}),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) {
                             return std::string(info.param.name);
                         });

// Turning the page while the side panel is in sends it out and takes its list away: a swipe from the
// necklace box (whose touch keeps the panel in) to the window's edge, 340 units, turns the page.
TEST(MakeupSidePanel, GoesOutWhenThePageTurns) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap @necklace_box_makeup\nwait 1.2\ndump in.json\n" +
             "down @necklace_box_makeup\nmove 0 123\nup 0 123\nwait 0.3\ndump out.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(sidePanel(r.dumps[0])["visible"], true);
    EXPECT_NE(shownList(r.dumps[0]), nullptr);
    EXPECT_EQ(sidePanel(r.dumps[1])["visible"], false);
    EXPECT_EQ(shownList(r.dumps[1]), nullptr);
    EXPECT_EQ(dottedPage(r.dumps[1]), 1);
}

// The comb touched while the panel is in keeps it in and takes the touch: its tap rebuilds the list
// and makes it hop. A touch anywhere else on the pages sends the panel out.
TEST(MakeupSidePanel, StaysInForTheCombAndGoesOutForOtherTouches) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap @comb_makeup\nwait 1.2\ntap @comb_makeup\n" +
             "wait 0.1\ndump comb.json\nwait 1.2\ntap @eyeliner_pencil1\nwait 0.3\ndump other.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(sidePanel(r.dumps[0])["visible"], true);
    EXPECT_EQ(sidePanel(r.dumps[0])["actions"], 0);
    EXPECT_GT((*named(r.dumps[0]["scene"], "comb_makeup"))["position"][1].get<double>(), 123.0); // hopping
    EXPECT_EQ(playCount(r, "jump.mp3"), 4); // two lists built, two hops
    EXPECT_EQ(sidePanel(r.dumps[1])["visible"], false);
    // The pencil's touch was used up by the panel going out: the pencil did not hop.
    EXPECT_EQ((*named(r.dumps[1]["scene"], "eyeliner_pencil1"))["actions"], 0);
}

} // namespace
