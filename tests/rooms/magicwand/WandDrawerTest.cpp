// The category bar, the drawer and its lists, and what a tap on a head colour, a stick or a pendant does.
#include "rooms/magicwand/MagicStick.h"
#include "rooms/magicwand/WandRoomRun.h"
#include "toolkit/GameDropMediator.h"
#include "toolkit/GameOther.h"

#include <gtest/gtest.h>

using namespace wand_test;

namespace {

class WandEntered : public ::testing::TestWithParam<int> {};

// The wand chosen in the dress-up room shows its first head, floats, and the room plays its music.
TEST_P(WandEntered, ShowsTheChosenWandsFirstHead) {
    const int wand = GetParam();
    WandRoomRun run(wand);
    ASSERT_TRUE(run.play("dump entered.json\n")) << run.error();
    const nlohmann::json& dump = run.dumps()[0];
    const std::string head = "touwei" + std::to_string(wand) + "_1_mofabang";
    for (const auto& each : (*named(dump, "touwei"))["children"])
        EXPECT_EQ(each["visible"], each["name"] == head) << each["name"];
    EXPECT_EQ((*named(dump, "mofabang"))["actions"], 1); // floating
    EXPECT_EQ((*named(dump, "zhuomian2_mofabang"))["visible"], false);
    EXPECT_FALSE(slotsOf(dump, wand).empty());
    EXPECT_EQ(dump["state"]["houseIndex"], 4);
}

INSTANTIATE_TEST_SUITE_P(Wands, WandEntered, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "wand" + std::to_string(info.param);
                         });

// Head colour 3 on wand 2: that head alone shows, and the stones already set turn clear.
TEST(WandHeadColour, ShowsThatHeadAndClearsTheStones) {
    WandRoomRun run(2);
    ASSERT_TRUE(run.play(openCategory(kStones) + "tap @pic:zuan1_1_gongju.png\nwait 0.6\n" +
                         "tap @pic:zuan2_1_gongju.png\nwait 0.6\ndump set.json\n" + openCategory(kColours) +
                         "tap @pic:yanse3_gongju.png\nwait 0.1\ndump coloured.json\n"))
        << run.error();
    int set = 0;
    for (const auto& slot : slotsOf(run.dumps()[0], 2))
        set += slot["tag"] == 1100;
    EXPECT_EQ(set, 2);

    const nlohmann::json& after = run.dumps()[1];
    for (const auto& head : (*named(after, "touwei"))["children"])
        EXPECT_EQ(head["visible"], head["name"] == "touwei2_3_mofabang") << head["name"];
    int cleared = 0;
    for (const auto& slot : slotsOf(after, 2)) {
        EXPECT_NE(slot["tag"], 1100);
        if (slot["tag"] == 1101) {
            ++cleared;
            EXPECT_EQ(slot["picture"], "touming.png");
        }
    }
    EXPECT_EQ(cleared, 2);
}

// A stick and a pendant: only the chosen stick shows, the pendant takes its picture and the game data
// its number, each with a burst of stars.
TEST(WandStickAndPendant, ShowTheChosenOne) {
    WandRoomRun run(1);
    ASSERT_TRUE(run.play(openCategory(kSticks) + "tap @pic:gan4_gongju.png\nwait 0.1\n" +
                         openCategory(kPendants) +
                         "tap @pic:guashi2_gongju.png\nwait 0.1\ndump chosen.json\n"))
        << run.error();
    const nlohmann::json& dump = run.dumps()[0];
    for (const auto& stick : (*named(dump, "gan"))["children"])
        EXPECT_EQ(stick["visible"], stick["name"] == "gan4_mofabang") << stick["name"];
    EXPECT_EQ((*named(dump, "guashi"))["picture"], "guashi2_mofabang.png");
    EXPECT_EQ(dump["state"]["gameData"]["guashiIndex"], 2);
    int bursts = 0;
    for (const std::string& effect : run.effectsPlayed())
        bursts += effect == "buttonclothes.mp3";
    EXPECT_EQ(bursts, 2);
}

// A part of the wand its layout lacks is warned about, naming the layout and the node; the other sticks
// still hide for the chosen one.
TEST(WandStickAndPendant, AMissingStickIsWarnedAbout) {
    WandRoomRun run(1);
    engine::Node* stick = GameOther::seekNodeByName(run.room(), "gan4_mofabang");
    ASSERT_NE(stick, nullptr);
    stick->removeFromParent();
    ASSERT_TRUE(run.play(openCategory(kSticks) + "dump open.json\ntap @pic:gan4_gongju.png\nwait 0.1\n" +
                         "dump chosen.json\n"))
        << run.error();
    int warnings = 0;
    for (const auto& event : run.dumps()[1]["events"])
        warnings += event["kind"] == "log" && event["text"] == "mofabang.csb: no node \"gan4_mofabang\"";
    EXPECT_GE(warnings, 1);
    for (const auto& each : (*named(run.dumps()[1], "gan"))["children"])
        EXPECT_EQ(each["visible"], false) << each["name"];
}

struct ListCase {
    const char* name;
    int type;
    bool slides;
};

class WandList : public ::testing::TestWithParam<ListCase> {};

// The four colours sit 50 units in and stay still; the twelve-item lists are built at their far end and
// slide back into view.
TEST_P(WandList, OpensInTheDrawer) {
    const ListCase& c = GetParam();
    WandRoomRun run(1);
    ASSERT_TRUE(run.play("tap @dibiananniu" + std::to_string(c.type + 1) +
                         "_mofabang\nwait 0.1\ndump early.json\n" + "wait 1\ndump settled.json\n"))
        << run.error();
    const nlohmann::json* early = drawerList(run.dumps()[0]);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ((*early)["position"][0], c.slides ? 0.0 : 50.0);
    ASSERT_NE(listContainer(run.dumps()[0]), nullptr);
    EXPECT_EQ((*listContainer(run.dumps()[0]))["actions"] != 0, c.slides);

    const nlohmann::json* container = listContainer(run.dumps()[1]);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ((*container)["actions"], 0);
    EXPECT_EQ((*container)["position"][0], 0.0); // the first items in view
    EXPECT_EQ((*named(run.dumps()[1], "zhuomian2_mofabang"))["position"][1], 175.5);
    EXPECT_EQ((*named(run.dumps()[1], "x_mofabang"))["visible"], true);
    EXPECT_EQ(GameDropMediator::_horizontalCurListType, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WandList,
    ::testing::Values(ListCase{"colours", kColours, false}, ListCase{"sticks", kSticks, true},
                      ListCase{"pendants", kPendants, true}, ListCase{"stones", kStones, true}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

struct SecondTapCase {
    const char* name;
    int first;
    int second;
};

class WandDrawerSlide : public ::testing::TestWithParam<SecondTapCase> {};

// A category tap while the drawer is still sliding up does not start the slide again: it is open 0.2 s
// after the first tap.
TEST_P(WandDrawerSlide, IsNotRestartedByASecondTap) {
    const SecondTapCase& c = GetParam();
    WandRoomRun run(1);
    ASSERT_TRUE(run.play("tap @dibiananniu" + std::to_string(c.first + 1) + "_mofabang\nwait 0.1\n" +
                         "tap @dibiananniu" + std::to_string(c.second + 1) +
                         "_mofabang\nwait 0.117\ndump open.json\n"))
        << run.error();
    const nlohmann::json& drawer = *named(run.dumps()[0], "zhuomian2_mofabang");
    EXPECT_EQ(drawer["position"][1], 175.5);
    EXPECT_EQ(drawer["actions"], 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, WandDrawerSlide,
                         ::testing::Values(SecondTapCase{"same_short_list", kColours, kColours},
                                           SecondTapCase{"short_then_long", kColours, kSticks},
                                           SecondTapCase{"long_then_short", kSticks, kColours}),
                         [](const ::testing::TestParamInfo<SecondTapCase>& info) {
                             return std::string(info.param.name);
                         });

// A category tap while the drawer is open switches its list and leaves the drawer where it is.
TEST(WandDrawer, SwitchesTheListWhileOpen) {
    WandRoomRun run(1);
    ASSERT_TRUE(
        run.play(openCategory(kColours) + "tap @dibiananniu3_mofabang\nwait 0.05\ndump switched.json\n"))
        << run.error();
    const nlohmann::json& drawer = *named(run.dumps()[0], "zhuomian2_mofabang");
    EXPECT_EQ(drawer["position"][1], 175.5);
    EXPECT_EQ(drawer["actions"], 0);
    EXPECT_EQ(GameDropMediator::_horizontalCurListType, kPendants);
    EXPECT_FALSE(showing(run.dumps()[0], "guashi12_gongju.png").empty()); // built at its far end
    EXPECT_TRUE(showing(run.dumps()[0], "yanse1_gongju.png").empty());
}

// A touch on the list beside its items is the list's: the drawer stays open with the same list.
TEST(WandDrawer, KeepsOpenForATouchOnTheList) {
    WandRoomRun run(1);
    ASSERT_TRUE(
        run.play(openCategory(kColours) + "dump before.json\ntap 690 174\nwait 0.3\ndump after.json\n"))
        << run.error();
    const nlohmann::json& after = run.dumps()[1];
    EXPECT_EQ((*named(after, "zhuomian2_mofabang"))["visible"], true);
    EXPECT_EQ((*named(after, "zhuomian2_mofabang"))["position"][1], 175.5);
    ASSERT_NE(drawerList(after), nullptr);
    EXPECT_EQ((*drawerList(after))["position"], (*drawerList(run.dumps()[0]))["position"]);
    EXPECT_EQ((*named(after, "touwei1_1_mofabang"))["visible"], true);
}

void expectClosed(const nlohmann::json& dump) {
    EXPECT_EQ((*named(dump, "zhuomian2_mofabang"))["visible"], false);
    EXPECT_EQ((*named(dump, "zhuomian2_mofabang"))["position"][1], 15.5);
    EXPECT_EQ(drawerList(dump), nullptr);
    EXPECT_EQ((*named(dump, "x_mofabang"))["visible"], false);
}

// A touch outside the list closes the drawer. The list goes with it.
TEST(WandDrawer, ClosesOutsideTheList) {
    WandRoomRun run(1);
    ASSERT_TRUE(run.play(openCategory(kColours) + "tap 384 600\nwait 0.3\ndump outside.json\n"))
        << run.error();
    expectClosed(run.dumps()[0]);
}

class WandCloseButton : public ::testing::TestWithParam<ListCase> {};

// The close button, tapped at its middle, closes the drawer whichever list it holds.
TEST_P(WandCloseButton, ClosesTheDrawer) {
    WandRoomRun run(1);
    ASSERT_TRUE(run.play(openCategory(GetParam().type) + "tap @x_mofabang\nwait 0.3\ndump closed.json\n"))
        << run.error();
    expectClosed(run.dumps()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, WandCloseButton,
    ::testing::Values(ListCase{"colours", kColours, false}, ListCase{"sticks", kSticks, true},
                      ListCase{"pendants", kPendants, true}, ListCase{"stones", kStones, true}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A finger put on a list while it slides in neither stops the slide nor, lifted, applies the item under
// it; once the list is still, a drag scrolls it.
TEST(WandListSlide, RunsToItsEndUnderAFingerThatThenTapsNothing) {
    WandRoomRun run(1);
    ASSERT_TRUE(run.play("tap @dibiananniu2_mofabang\nwait 0.15\ndown 300 174\nwait 0.6\ndump held.json\n"
                         "up 300 174\nwait 0.1\ndump lifted.json\n" +
                         std::string(SCROLL_LIST_LEFT) + "dump dragged.json\n"))
        << run.error();
    for (int i = 0; i < 2; ++i) {
        const nlohmann::json* container = listContainer(run.dumps()[i]);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ((*container)["position"][0], 0.0) << i;
        EXPECT_EQ((*container)["actions"], 0) << i;
    }
    for (const auto& stick : (*named(run.dumps()[1], "gan"))["children"])
        EXPECT_EQ(stick["visible"], stick["name"] == "gan1_mofabang") << stick["name"];
    EXPECT_LT((*listContainer(run.dumps()[2]))["position"][0].get<double>(), -100.0);
}

} // namespace
