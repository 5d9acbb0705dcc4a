// How a touch on the panel becomes a drag, a swipe or a tap.
#include "rooms/skincare/SkincareScript.h"

#include <gtest/gtest.h>

using namespace skincare_test;
using velvira_test::ScriptRun;

namespace {

// puff1_mask lies at (165, 110) on the first page.
struct LiftCase {
    const char* name;
    const char* gesture; // after touching down on the puff
    bool lifted;
};

class SkincareLift : public ::testing::TestWithParam<LiftCase> {};

TEST_P(SkincareLift, LiftsThePuffOnlyByHoldingOrFlickingUp) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "down 165 110\n" + GetParam().gesture + "dump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(draggedCopy(r.dumps[0], "puff1_mask") != nullptr, GetParam().lifted);
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", "puff1_mask"))["visible"], !GetParam().lifted);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, SkincareLift,
    ::testing::Values(LiftCase{"held_still", "wait 0.15\n", true},
                      LiftCase{"moved_sideways_first", "move 195 115\nwait 0.3\n", false},
                      LiftCase{"moved_only_horizontally", "move 195 110\nwait 0.15\n", true},
                      LiftCase{"flicked_up_51", "move 165 161\nwait 1 frames\n", true},
                      LiftCase{"flicked_up_50", "move 165 160\n", false}),
    [](const ::testing::TestParamInfo<LiftCase>& info) { return std::string(info.param.name); });

TEST(SkincareTap, MakesTheToolJumpWithItsSound) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap 165 110\nwait 0.1\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", "puff1_mask"))["actions"], 1);
    EXPECT_EQ(playCount(r, "jump.mp3"), 1);
}

// bottle3_mask at (460, 140) and its puff3_mask at (555, 110).
struct BottleCase {
    const char* name;
    float sideways;
    bool hops;
};

class SkincareBottle : public ::testing::TestWithParam<BottleCase> {};

TEST_P(SkincareBottle, TapMakesItsApplicatorHop) {
    float x = 460 + GetParam().sideways;
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "down 460 140\n" + moveTo(x, 140) + "up " +
                       std::to_string(x) + " 140\nwait 0.1\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", "puff3_mask"))["actions"] == 1, GetParam().hops);
    EXPECT_EQ(playCount(r, "jump.mp3"), GetParam().hops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, SkincareBottle,
                         ::testing::Values(BottleCase{"tapped", 0, true}, BottleCase{"49_sideways", 49, true},
                                           BottleCase{"50_sideways", 50, false},
                                           BottleCase{"50_the_other_way", -50, false}),
                         [](const ::testing::TestParamInfo<BottleCase>& info) {
                             return std::string(info.param.name);
                         });

// While a tapped tool still jumps, its touch is not over: a new finger is not taken.
TEST(SkincareSecondFinger, IsRefusedWhileATouchIsBeingHandled) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap 165 110\ndown 360 110\nwait 0.3\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(draggedCopy(r.dumps[0], "puff2_mask"), nullptr);
    EXPECT_EQ((*namedIn(r.dumps[0]["scene"], "page0", "puff2_mask"))["visible"], true);
}

// The applicator's hop ends after its bottle's touch: a drag started meanwhile ends as usual.
TEST(SkincareApplicatorHop, EndingDuringTheNextDragLeavesThatDragWhole) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap 460 140\nwait 0.1\n" + holdAt(165, 110) +
                       moveTo(384, 560) + "wait 0.6\nup 384 560\nwait 0.5\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    // The puff's stroke ended: its looping sound was stopped.
    bool stopped = false;
    for (const auto& event : r.eventsOf("sound"))
        stopped |= event["operation"] == "stopEffect";
    EXPECT_TRUE(stopped);
}

} // namespace
