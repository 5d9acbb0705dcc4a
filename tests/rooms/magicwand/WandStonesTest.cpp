// Rhinestones: tapped into a random free slot behind a sparkle, or pulled out of the list and dropped
// onto the nearest slot under the stone.
#include "rooms/magicwand/WandRoomRun.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wand_test;
using engine::Vec2;

namespace {

// A tap on item 0 to 4, the ones in view while the list rests at its start.
std::string tapItem(int item) {
    return "tap @pic:zuan" + std::to_string(item % 4 + 1) + "_" + std::to_string(item / 4 + 1) +
           "_gongju.png\nwait 1 frames\n";
}

int filledCount(const nlohmann::json& dump, int wand) {
    int filled = 0;
    for (const auto& slot : slotsOf(dump, wand))
        filled += slot["tag"] == 1100;
    return filled;
}

// The slots not filled, in slot order.
std::vector<int> freeSlots(const nlohmann::json& dump, int wand) {
    std::vector<int> out;
    auto slots = slotsOf(dump, wand);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]["tag"] != 1100)
            out.push_back(static_cast<int>(i));
    return out;
}

// Every star of a sparkle in the dump lies within 20 units of `centre` on both axes, and there is one.
::testing::AssertionResult sparklesAround(const nlohmann::json& dump, const nlohmann::json& slot) {
    auto stars = showing(dump, "starEffect.png");
    if (stars.empty())
        return ::testing::AssertionFailure() << "no stars";
    for (const nlohmann::json* star : stars)
        for (int axis = 0; axis < 2; ++axis)
            if (std::fabs((*star)["world"][axis].get<double>() - slot["world"][axis].get<double>()) > 20.0)
                return ::testing::AssertionFailure()
                       << "a star at " << (*star)["world"] << " is away from the slot at " << slot["world"];
    return ::testing::AssertionSuccess();
}

// Item 6 (shape 3, colour 2) dragged out of the list shows its big picture under the finger; dropped on
// slot 0 of wand 2 it takes that slot's pattern, and the dragged stone is gone.
TEST(WandStoneDrag, ItemSixLandsOnSlotZeroOfWandTwo) {
    WandRoomRun run(2);
    ASSERT_TRUE(run.play(openCategory(kStones) + SCROLL_LIST_LEFT)) << run.error();
    Vec2 target = run.slotCentre(0);
    std::string drag = run.dragStone(6, target);
    std::size_t lastMove = drag.rfind("up ");
    ASSERT_TRUE(run.play(drag.substr(0, lastMove) + "wait 0.25\ndump dragging.json\n" +
                         drag.substr(lastMove) + "dump dropped.json\n"))
        << run.error();
    auto dragged = showing(run.dumps()[0], "zuan3_2_da.png");
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ((*dragged[0])["scale"][0], 1.0); // grown from 0.8 in 0.2 s
    EXPECT_EQ(slotPictures(run.dumps()[1], 2)[0], "zuan2_1_3_2_mofabang.png");
    EXPECT_EQ(slotsOf(run.dumps()[1], 2)[0]["tag"], 1100);
    EXPECT_TRUE(showing(run.dumps()[1], "zuan3_2_da.png").empty());
    EXPECT_EQ(filledCount(run.dumps()[1], 2), 1);
}

// A stone dropped where its probe square touches slots 2 and 4 of wand 3, equally near both, goes into
// the lower slot number.
TEST(WandStoneDrag, EqualDistancesGiveTheLowerSlot) {
    WandRoomRun run(3);
    ASSERT_TRUE(run.play(openCategory(kStones))) << run.error();
    Vec2 between = (run.slotCentre(2) + run.slotCentre(4)) * 0.5f;
    ASSERT_TRUE(run.play(run.dragStone(0, between) + "dump dropped.json\n")) << run.error();
    std::vector<std::string> pictures = slotPictures(run.dumps()[0], 3);
    EXPECT_EQ(pictures[2], "zuan3_3_1_1_mofabang.png");
    EXPECT_EQ(pictures[4], "zuankong3_5_mofabang.png");
    EXPECT_EQ(filledCount(run.dumps()[0], 3), 1);
}

struct ProbeCase {
    const char* name;
    int wand;
    int slot;
    float gap; // from the slot's left edge to the drop point
    bool placed;
};

class WandStoneProbe : public ::testing::TestWithParam<ProbeCase> {};

// The probe square is the dragged stone's width (72) on wands 1 and 2 and half of it on wands 3 and 4: a
// drop left of a wand's leftmost slot reaches it only within half the square's side.
TEST_P(WandStoneProbe, ReachesHalfItsSideFromTheDrop) {
    const ProbeCase& c = GetParam();
    WandRoomRun run(c.wand);
    ASSERT_TRUE(run.play(openCategory(kStones))) << run.error();
    float halfWidth = run.slot(c.slot)->getContentSize().width * 0.5f;
    Vec2 drop = run.slotCentre(c.slot) - Vec2(halfWidth + c.gap, 0);
    ASSERT_TRUE(run.play(run.dragStone(1, drop) + "dump dropped.json\nwait 0.4\ndump back.json\n"))
        << run.error();
    EXPECT_EQ(slotsOf(run.dumps()[0], c.wand)[static_cast<std::size_t>(c.slot)]["tag"] == 1100, c.placed);
    EXPECT_EQ(filledCount(run.dumps()[0], c.wand), c.placed ? 1 : 0);
    EXPECT_TRUE(showing(run.dumps()[1], "zuan2_1_da.png").empty()); // flown back or set
}

INSTANTIATE_TEST_SUITE_P(Drops, WandStoneProbe,
                         ::testing::Values(ProbeCase{"wand1_within_36", 1, 5, 34, true},
                                           ProbeCase{"wand1_beyond_36", 1, 5, 38, false},
                                           ProbeCase{"wand3_within_18", 3, 2, 16, true},
                                           ProbeCase{"wand3_beyond_18", 3, 2, 20, false},
                                           ProbeCase{"wand3_at_wand1_reach", 3, 2, 34, false},
                                           ProbeCase{"wand4_within_18", 4, 1, 16, true},
                                           ProbeCase{"wand4_beyond_18", 4, 1, 20, false}),
                         [](const ::testing::TestParamInfo<ProbeCase>& info) {
                             return std::string(info.param.name);
                         });

// A stone dropped on a slot that the slot table leaves out (slot 6 of wand 2, added to the layout here)
// sets nothing and flies back to its icon.
TEST(WandStoneDrag, SlotSixOfWandTwoTakesNothing) {
    WandRoomRun run(2);
    ASSERT_TRUE(run.play(openCategory(kStones))) << run.error();
    engine::Sprite* seventh = engine::Sprite::create("zuankong2_2_mofabang.png");
    seventh->setPosition(150, 380);
    run.slot(0)->getParent()->addChild(seventh);
    ASSERT_EQ(run.slot(6), seventh);
    ASSERT_TRUE(
        run.play(run.dragStone(0, run.slotCentre(6)) + "dump dropped.json\nwait 0.4\ndump back.json\n"))
        << run.error();
    EXPECT_EQ(slotPictures(run.dumps()[0], 2)[6], "zuankong2_2_mofabang.png");
    EXPECT_EQ(filledCount(run.dumps()[0], 2), 0);
    EXPECT_EQ(showing(run.dumps()[0], "zuan1_1_da.png").size(), 1u); // on its way back
    EXPECT_TRUE(showing(run.dumps()[1], "zuan1_1_da.png").empty());
}

// With one slot free, the 5-second sparkle and the next tap both go to it.
TEST(WandStoneTap, TheLastFreeSlotTakesEverySparkleAndTheTap) {
    WandRoomRun run(3, 7);
    std::string script = openCategory(kStones); // the sparkle runs every 5 s from here
    for (int item = 0; item < 4; ++item)
        script += tapItem(item) + "wait 0.6\n";
    script += "dump four.json\nwait 1.45\ndump sparkle1.json\nwait 5\ndump sparkle2.json\n" + tapItem(4) +
              "dump tapped.json\n";
    ASSERT_TRUE(run.play(script)) << run.error();
    ASSERT_EQ(filledCount(run.dumps()[0], 3), 4);
    std::vector<int> free = freeSlots(run.dumps()[0], 3);
    ASSERT_EQ(free.size(), 1u);
    std::size_t last = static_cast<std::size_t>(free[0]);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(sparklesAround(run.dumps()[static_cast<std::size_t>(i)],
                                   slotsOf(run.dumps()[static_cast<std::size_t>(i)], 3)[last]))
            << "dump " << i;
    EXPECT_EQ(filledCount(run.dumps()[3], 3), 5);
    const std::string picture = slotPictures(run.dumps()[3], 3)[last];
    EXPECT_EQ(picture.rfind("zuan3_", 0), 0u) << picture;
    EXPECT_NE(picture.find("_1_2_mofabang.png"), std::string::npos) << picture; // item 4: shape 1, colour 2
}

// With every slot filled, a tap replaces the stone of a random slot, sparkling there; the same seed
// picks the same slot.
TEST(WandStoneTap, AllFullReplacesARandomSlotRepeatably) {
    auto replaced = [](std::uint32_t seed, std::vector<int>& slots) {
        WandRoomRun run(3, seed);
        std::string script = openCategory(kStones);
        for (int item : {0, 1, 2, 3, 3})
            script += tapItem(item) + "wait 0.6\n";
        // The last sparkle has gone; the 5-second one is not due yet.
        script += "wait 0.6\ndump full.json\n" + tapItem(4) + "dump tapped.json\n";
        ASSERT_TRUE(run.play(script)) << run.error();
        ASSERT_EQ(filledCount(run.dumps()[0], 3), 5);
        std::vector<std::string> before = slotPictures(run.dumps()[0], 3);
        std::vector<std::string> after = slotPictures(run.dumps()[1], 3);
        int changed = -1;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) {
                EXPECT_EQ(changed, -1) << "a second slot changed";
                changed = static_cast<int>(i);
                EXPECT_NE(after[i].find("_1_2_mofabang.png"), std::string::npos) << after[i];
            }
        ASSERT_NE(changed, -1);
        EXPECT_TRUE(
            sparklesAround(run.dumps()[1], slotsOf(run.dumps()[1], 3)[static_cast<std::size_t>(changed)]));
        slots.push_back(changed);
    };
    std::vector<int> slots;
    replaced(11, slots);
    replaced(11, slots);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], slots[1]);
}

} // namespace
