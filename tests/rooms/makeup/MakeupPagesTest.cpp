// The makeup room's page strip: the intro that refuses tool touches, the snap after a swipe, the
// swipe's dead zone, and the side panel that a page change sends out.
#include "rooms/makeup/MakeupScript.h"

#include <gtest/gtest.h>

using namespace makeup_test;
using velvira_test::ScriptRun;

namespace {

// A pencil held during the intro is not lifted; the same hold after the intro is.
TEST(MakeupIntro, RefusesToolTouchesUntilTheStripHasScrolledIn) {
    ScriptRun r = play(std::string(ENTER_ROOM) +
                       "wait 1\ndown @blush_brush1\ndump at.json\nwait 0.3\ndump intro.json\nup 300 100\n" +
                       AFTER_INTRO + "down @eyeliner_pencil1\nwait 0.3\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    // The brush was under the finger: page 7 was passing by.
    double brushX = (*named(r.dumps[0]["scene"], "blush_brush1"))["world"][0].get<double>();
    EXPECT_GT(brushX, 0);
    EXPECT_LT(brushX, 768);
    EXPECT_NE(strip(r.dumps[1])["position"][0], 0.0); // still scrolling
    EXPECT_EQ(draggedCopy(r.dumps[1], "blush_brush1"), nullptr);
    EXPECT_EQ(strip(r.dumps[2])["position"][0], 0.0);
    EXPECT_NE(draggedCopy(r.dumps[2], "eyeliner_pencil1"), nullptr);
}

struct SnapCase {
    const char* name;
    int fromPage;
    float travel; // of the strip, positive to the right
    double snappedX;
    int page;
};

class MakeupSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(MakeupSnap, SnapsTheStripToAPage) {
    const SnapCase& c = GetParam();
    std::string script = std::string(ENTER_ROOM) + AFTER_INTRO;
    if (c.fromPage > 0)
        script += swipeToPage(c.fromPage);
    script += swipeBy(c.travel) + "wait 1 frames\ndump released.json\nup " +
              std::to_string(384 + c.travel + (c.travel < 0 ? -160 : 160)) +
              " 30\nwait 0.3\ndump snapped.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_DOUBLE_EQ(strip(r.dumps[0])["position"][0].get<double>(), -768.0 * c.fromPage + c.travel);
    EXPECT_DOUBLE_EQ(strip(r.dumps[1])["position"][0].get<double>(), c.snappedX);
    EXPECT_EQ(dottedPage(r.dumps[1]), c.page);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, MakeupSnap,
    ::testing::Values(SnapCase{"left_to_800_stays_on_page_1", 1, -32, -768, 1},
                      SnapCase{"left_to_900_turns_to_page_2", 1, -132, -1536, 2},
                      SnapCase{"right_to_1400_turns_back_to_page_1", 2, 136, -768, 1},
                      SnapCase{"right_to_1430_stays_on_page_2", 2, 106, -1536, 2},
                      SnapCase{"right_of_the_first_page_springs_back", 0, 40, 0, 0},
                      SnapCase{"beyond_the_last_page_springs_back", 10, -100, -7680, 10}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

struct DeadZoneCase {
    const char* name;
    int width, height;
    double perUnit; // strip travel per unit of finger travel past the dead zone
};

class MakeupDeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

// The first 150 units of a swipe move nothing; every unit after them moves the strip by one unit
// divided by the girl's scale.
TEST_P(MakeupDeadZone, FirstHundredFiftyUnitsMoveNothing) {
    const DeadZoneCase& c = GetParam();
    velvira_test::ScriptRunOptions options;
    options.width = c.width;
    options.height = c.height;
    float y = 30.0f * static_cast<float>(c.height) / 1024.0f;
    std::string at = " "; // `" " + std::to_string` trips GCC 12's -Wrestrict
    at.append(std::to_string(y)).append("\n");
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "down 50" + at + "move 200" + at +
                           "wait 1 frames\ndump a.json\n" + "move 210" + at + "wait 1 frames\ndump b.json\n",
                       options);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(strip(r.dumps[0])["position"][0], 0.0);
    EXPECT_DOUBLE_EQ(strip(r.dumps[1])["position"][0].get<double>(), 10 * c.perUnit);
}

INSTANTIATE_TEST_SUITE_P(Windows, MakeupDeadZone,
                         ::testing::Values(DeadZoneCase{"design_size", 768, 1024, 1.0},
                                           DeadZoneCase{"half_size", 384, 512, 2.0}),
                         [](const ::testing::TestParamInfo<DeadZoneCase>& info) {
                             return std::string(info.param.name);
                         });

// On a window narrower than 1000 the dots are drawn at half size and spaced by their drawn width.
TEST(MakeupDots, AreSpacedByTheirDrawnWidth) {
    ScriptRun r = play(std::string(ENTER_ROOM) + "dump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json* room = room_test::room(r.dumps[0], "MakeUpMediator");
    ASSERT_NE(room, nullptr);
    for (const auto& child : (*room)["children"]) {
        const auto& dots = child["children"];
        if (dots.empty() || dots[0]["picture"] != "dotBlue.png")
            continue;
        ASSERT_EQ(dots.size(), 11u);
        EXPECT_EQ(dots[0]["scale"][0], 0.5);
        double width = dots[0]["size"][0].get<double>();
        EXPECT_DOUBLE_EQ(dots[1]["position"][0].get<double>() - dots[0]["position"][0].get<double>(),
                         width * 0.5);
        EXPECT_DOUBLE_EQ(child["size"][0].get<double>(), 11 * width * 0.5);
        return;
    }
    ADD_FAILURE() << "no page dots";
}

} // namespace
