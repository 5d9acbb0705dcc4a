// The category lists in the side panel: what each shows, its lock badges, a tap that asks for a reward
// video, a choice worn and kept, and the panel's moves.
#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace dressup_test;
using nlohmann::json;
using velvira_test::ScriptRun;
using velvira_test::ScriptRunOptions;

namespace {

// Opens a list and lets its opening slide end.
std::string open(const char* button) {
    // Each command ends its own line, so the text closes with a newline and the next command can
    // be appended straight to it.
    return std::string("tap @") + button + "\nwait 0.6\n";
}

// Drags the list's content up by 700 without a flick: the later entries come into view.
const char* const SCROLL_DOWN = "down 648 120\nmove 648 300\nmove 648 500\nmove 648 700\nmove 648 820\n"
                                "wait 0.2\nup 648 820\nwait 0.4\n";

// Sets the number of cached reward videos the run starts with and leaves the other options at
// their defaults. The tests that expect badges as soon as a list opens pass it; the call-back
// tests leave it out and see none at first.
ScriptRunOptions rewardCached(int count) {
    ScriptRunOptions options;
    options.rewardCount = count;
    return options;
}

// Both keys must be in the dump, because operator[] on a const json cannot add a missing one. The
// reference points into the dump, so the ScriptRun holding it has to outlive it.
const json& gameData(const json& dump) {
    return dump["state"]["gameData"];
}

// One button of the panel with the list it must open. Items are counted from 0 here, while the
// pictures carry numbers of their own; icon and shift lead from one to the other.
struct ListCase {
    // Ends up in the generated test name, where GoogleTest takes only letters, digits and
    // underscores, and no name twice.
    const char* name;
    const char* button;
    const char* icon; // of item i, with i + shift; item 0 of a list starting with "none" is "x.png"
    // 1 where the first item shows picture 1, so item 2 of the hair list is _hair3.png. 0 where
    // "none" takes item 0, so item 4 of the jewel list is _necklace4_makeup.png.
    int shift;
    bool startsWithNone;
    int items;
    // Item positions from 0, not picture numbers: 2 in the dress list means _dress3_dressup.png.
    std::set<int> badged;
};

class DressUpListKinds : public ::testing::TestWithParam<ListCase> {};

} // namespace

TEST_P(DressUpListKinds, ShowItsItemsWithBadgesOnTheLockedOnes) {
    const ListCase& c = GetParam();
    // A single dump need not show every icon, so the list is dumped at the top and after each of
    // two drags, and the three views are put together below.
    ScriptRun r = play(std::string(ENTER_ROOM) + open(c.button) + "dump top.json\n" + SCROLL_DOWN +
                           "dump middle.json\n" + SCROLL_DOWN + "dump bottom.json\n",
                       rewardCached(2));
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(gameData(r.dumps[0])["listIcons"], c.items);
    // Taken from the dump before any scrolling, the two counters already have to match the whole
    // list, not just the icons then in view.
    EXPECT_EQ(gameData(r.dumps[0])["iconTextSprites"], c.badged.size());
    // An icon found in several dumps is written again each time, so the last dump that shows it
    // decides its badge.
    std::map<std::string, bool> seen;
    for (const json& dump : r.dumps)
        for (const auto& [picture, badge] : shownIcons(dump))
            seen[picture] = badge;
    // With the size equal to the item count and each expected name found below, no unexpected
    // picture can be among the icons.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.items));
    for (int i = 0; i < c.items; ++i) {
        char picture[64];
        // The format comes from the case and must hold exactly one %d. For the shoes, item 0 would
        // give _shose0_dressup.png, which the next line replaces with x.png.
        std::snprintf(picture, sizeof picture, c.icon, i + c.shift);
        std::string shown = c.startsWithNone && i == 0 ? "x.png" : picture;
        // Has to come before the badge check: seen[shown] would insert a missing name with false,
        // and an absent icon would then pass as one without a badge.
        ASSERT_EQ(seen.count(shown), 1u) << shown;
        EXPECT_EQ(seen[shown], c.badged.count(i) == 1) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DressUpListKinds,
    ::testing::Values(
        ListCase{"hair", "button1_dress", "_hair%d.png", 1, false, 10, {2, 5, 8}},
        ListCase{"earrings_and_necklace", "button2_dress", "_necklace%d_makeup.png", 0, true, 12, {4, 8}},
        ListCase{"dress", "button3_dress", "_dress%d_dressup.png", 1, false, 12, {2, 5, 8, 11}},
        ListCase{"shoes", "button4_dress", "_shose%d_dressup.png", 0, true, 12, {3, 6, 9}},
        ListCase{"wands", "button5_dress", "mofabang%d_dressup.png", 1, false, 4, {}},
        ListCase{"wings", "button6_dress", "_chibang%d_dressup.png", 1, false, 12, {2, 5, 8, 11}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

namespace {

// The dress list opens with four badges, at positions 2, 5, 8 and 11. Asking for a video with two
// cached leaves 3 of them, with one cached 0.
struct RewardCase {
    const char* name;
    int videos;         // the count the host reports
    int badgesAfterTap; // one badge goes when more than one video is cached, else all of them
};

class DressUpReward : public ::testing::TestWithParam<RewardCase> {};

} // namespace

TEST_P(DressUpReward, ALockedDressAsksForAVideoAndIsWornOnceItCame) {
    const RewardCase& c = GetParam();
    // The same dress is tapped twice: the first tap, while it is locked, asks for the video, and
    // the second, after the host has reported the reward, puts it on.
    ScriptRun r =
        play(std::string(ENTER_ROOM) + open("button3_dress") + "tap @pic:_dress3_dressup.png\nwait 0.1\n" +
                 "dump asked.json\n" + "host reward 1 " + std::to_string(c.videos) + "\nwait 0.1\n" +
                 "dump cached.json\n" + "tap @pic:_dress3_dressup.png\nwait 0.1\ndump worn.json\n",
             rewardCached(c.videos));
    ASSERT_EQ(r.dumps.size(), 3u);
    const json &asked = r.dumps[0], &cached = r.dumps[1], &worn = r.dumps[2];
    // Counted over the whole finished run, so 1 also means that the second tap, on the dress now
    // unlocked, asked for no further video.
    EXPECT_EQ(hostCalls(r, "showCBRewardJNI"), 1);
    // The unlocked entry is the position in the list, from 0, whereas dressIndex below follows the
    // picture number: the same dress is 2 here and 3 there.
    EXPECT_EQ(gameData(asked)["dressUnlocked"], json::array({2}));
    EXPECT_EQ(gameData(asked)["iconTextSprites"], c.badgesAfterTap);
    // at() throws when the icon is not in the dump, so a missing icon cannot pass for one without
    // a badge. The dress must be in view without scrolling.
    EXPECT_FALSE(shownIcons(asked).at("_dress3_dressup.png"));
    EXPECT_EQ(bodyPart(asked, "dress")["picture"], "dress5.png"); // asking is not wearing
    // The call-back puts the badges back on what is still locked, and none on the unlocked dress.
    EXPECT_EQ(gameData(cached)["iconTextSprites"], 3);
    // Both cases meet at 3, the four locked dresses less the unlocked one: several_cached stays at
    // 3, one_cached climbs back from 0.
    EXPECT_FALSE(shownIcons(cached).at("_dress3_dressup.png"));
    EXPECT_EQ(bodyPart(worn, "dress")["picture"], "dress3.png");
    EXPECT_EQ(gameData(worn)["dressIndex"], 3);
    EXPECT_EQ(hostCalls(r, "showCBRewardJNI"), 1);
}

INSTANTIATE_TEST_SUITE_P(Videos, DressUpReward,
                         ::testing::Values(RewardCase{"several_cached", 2, 3},
                                           RewardCase{"one_cached", 1, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A list with the number of badges it must carry after the call-back, which is 0 for the wands as
// nothing in that list is locked.
struct CallBackCase {
    const char* name;
    const char* button;
    int badges;
};

class DressUpRewardCallBack : public ::testing::TestWithParam<CallBackCase> {};

} // namespace

// A list opened before any video was cached gets its badges from the call-back; a second call-back adds
// none, and the wands never carry one.
TEST_P(DressUpRewardCallBack, PutsBadgesOnTheOpenListOnce) {
    const CallBackCase& c = GetParam();
    // No reward count is passed, so the list is built without badges. The same report is then sent
    // twice; for the wings the counter must read 0, 4, 4, and badges added a second time would
    // make it 8.
    ScriptRun r =
        play(std::string(ENTER_ROOM) + open(c.button) + "dump before.json\nhost reward 1 2\nwait 0.1\n" +
             "dump first.json\nhost reward 1 2\nwait 0.1\ndump second.json\n");
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(gameData(r.dumps[0])["iconTextSprites"], 0);
    EXPECT_EQ(gameData(r.dumps[1])["iconTextSprites"], c.badges);
    EXPECT_EQ(gameData(r.dumps[2])["iconTextSprites"], c.badges);
}

INSTANTIATE_TEST_SUITE_P(Lists, DressUpRewardCallBack,
                         ::testing::Values(CallBackCase{"wands", "button5_dress", 0},
                                           CallBackCase{"wings", "button6_dress", 4},
                                           // Position 12 lies beyond the list.
                                           CallBackCase{"shoes", "button4_dress", 3}),
                         [](const ::testing::TestParamInfo<CallBackCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// One tap on an icon and its effects: on the girl at once, in the stored game data, and on the
// girl after the room was left and entered again. The two looks are kept apart because they differ
// for no_shoes.
struct ChoiceCase {
    const char* name;
    const char* button;
    const char* icon;
    std::map<std::string, std::string> worn;         // body part → picture, at once
    std::map<std::string, int> stored;               // game data → value
    std::map<std::string, std::string> afterReentry; // body part → picture, when the room opens again
    // Plays of liftbutton.mp3 in the whole run. It does not follow the number of changed parts:
    // the jewel cases expect 2, the wings 1 although both sides change.
    int liftSounds;
};

class DressUpChoice : public ::testing::TestWithParam<ChoiceCase> {};

} // namespace

TEST_P(DressUpChoice, IsWornAtOnceAndKeptForTheNextVisit) {
    const ChoiceCase& c = GetParam();
    // The icon must be in view without scrolling. The first dump is written before the room is
    // left; the previous-room and next-room buttons then lead out and back in, so the second shows
    // a girl dressed anew.
    ScriptRun r = play(std::string(ENTER_ROOM) + open(c.button) + "tap @pic:" + c.icon +
                       "\nwait 0.1\ndump worn.json\n" +
                       "tap @pic:anniu1.png\nwait 1.0\ntap @pic:anniu2.png\nwait 1.2\ndump again.json\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    for (const auto& [part, picture] : c.worn)
        EXPECT_EQ(bodyPart(r.dumps[0], part)["picture"], picture) << part;
    for (const auto& [field, value] : c.stored)
        EXPECT_EQ(gameData(r.dumps[0])[field], value) << field;
    for (const auto& [part, picture] : c.afterReentry)
        EXPECT_EQ(bodyPart(r.dumps[1], part)["picture"], picture) << part;
    EXPECT_EQ(playCount(r, "liftbutton.mp3"), c.liftSounds);
}

// Choosing x.png stores index 0 and puts touming.png on the part. The jewel list sets earring and
// necklace together, so its cases check two parts and two indices.
INSTANTIATE_TEST_SUITE_P(
    Items, DressUpChoice,
    ::testing::Values(ChoiceCase{"hair",
                                 "button1_dress",
                                 "_hair3.png",
                                 {{"hair", "hair3_dress.png"}},
                                 {{"hairIndex", 3}},
                                 {{"hair", "hair3_dress.png"}},
                                 1},
                      ChoiceCase{"jewel_set",
                                 "button2_dress",
                                 "_necklace3_makeup.png",
                                 {{"earring", "earring3_dress.png"}, {"necklace", "necklace3_dress.png"}},
                                 {{"earringIndex", 3}, {"necklaceIndex", 3}},
                                 {{"earring", "earring3_dress.png"}, {"necklace", "necklace3_dress.png"}},
                                 2},
                      ChoiceCase{"no_jewels",
                                 "button2_dress",
                                 "x.png",
                                 {{"earring", "touming.png"}, {"necklace", "touming.png"}},
                                 {{"earringIndex", 0}, {"necklaceIndex", 0}},
                                 {{"earring", "touming.png"}, {"necklace", "touming.png"}},
                                 2},
                      ChoiceCase{"shoes",
                                 "button4_dress",
                                 "_shose2_dressup.png",
                                 {{"shose", "shoes2.png"}},
                                 {{"shoseIndex", 2}},
                                 {{"shose", "shoes2.png"}},
                                 1},
                      // No shoes: the layout's own pair shows again when the room opens.
                      ChoiceCase{"no_shoes",
                                 "button4_dress",
                                 "x.png",
                                 {{"shose", "touming.png"}},
                                 {{"shoseIndex", 0}},
                                 {{"shose", "shose_dressup.png"}},
                                 1},
                      ChoiceCase{
                          "wings",
                          "button6_dress",
                          "_chibang4_dressup.png",
                          {{"chibang_zuo", "chibang4_dressup.png"}, {"chibang_you", "chibang4_dressup.png"}},
                          {{"chibangIndex", 4}},
                          {{"chibang_zuo", "chibang4_dressup.png"}, {"chibang_you", "chibang4_dressup.png"}},
                          1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Runs without a reward count, so the third dress, locked in the reward tests, is worn at the
// first tap. The second tap repeats the choice and must play sound and fireworks again although
// the dress stays the same.
TEST(DressUpDress, TheThirdDressPlaysItsFireworksEachTime) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + open("button3_dress") + "tap @pic:_dress3_dressup.png\nwait 0.1\n" +
             "tap @pic:_dress3_dressup.png\nwait 0.1\ndump d.json\n");
    ASSERT_EQ(r.dumps.size(), 1u);
    const json& d = r.dumps[0];
    EXPECT_EQ(bodyPart(d, "dress")["picture"], "dress3.png");
    EXPECT_EQ(gameData(d)["dressIndex"], 3);
    EXPECT_EQ(playCount(r, "buttonclothes.mp3"), 2);
    const json* room = velvira_test::findDumpedNode(d["scene"], "class", "DressUpMediator");
    ASSERT_NE(room, nullptr);
    std::vector<const json*> fireworks;
    for (const json& child : (*room)["children"])
        if (child["type"] == "ParticleSystem")
            fireworks.push_back(&child);
    // Both bursts are still on stage, as the taps lie only moments apart. Only direct children of
    // the room are searched, so fireworks hung on the girl would not be counted.
    ASSERT_EQ(fireworks.size(), 2u);
    // Above everything, straight over the dress (the girl bobs only up and down).
    for (const json* f : fireworks) {
        EXPECT_EQ((*f)["z"], 100);
        EXPECT_NEAR((*f)["world"][0].get<float>(), bodyPart(d, "dress")["world"][0].get<float>(), 0.01);
    }
}

// The second wand opens the magic-wand room with wand 2; the wand built there, left through the menu,
// comes back in the girl's hand with the pendant chosen for it.
TEST(DressUpWand, TheSecondWandIsBuiltInItsRoomAndHeldOnTheWayBack) {
    ScriptRun r = play(std::string(ENTER_ROOM) + "dump room.json\n" + open("button5_dress") +
                       "tap @pic:mofabang2_dressup.png\nwait 1.2\ndump wand.json\n" +
                       "tap @dibiananniu3_mofabang\nwait 1.2\ntap @pic:guashi2_gongju.png\nwait 0.6\ntap 384 "
                       "600\nwait 0.3\n" +
                       "tap @pic:anniu11.png\nwait 1.2\ndump back.json\n");
    ASSERT_EQ(r.dumps.size(), 3u);
    const json &room = r.dumps[0], &wand = r.dumps[1], &back = r.dumps[2];
    // The hand is empty at first, so the child found in this slot after the return can only come
    // from the visit to the wand room.
    EXPECT_EQ(bodyPart(room, "mofabang_quyu_dressup")["children"].size(), 0u);

    // houseIndex tells the rooms apart: 4 in the wand room, 2 once back in dress-up.
    EXPECT_EQ(wand["state"]["houseIndex"], 4);
    EXPECT_EQ(named(wand["scene"], "touwei2_1_mofabang")["visible"], true);
    EXPECT_EQ(named(wand["scene"], "touwei1_1_mofabang")["visible"], false);

    EXPECT_EQ(back["state"]["houseIndex"], 2);
    const json& slot = bodyPart(back, "mofabang_quyu_dressup");
    // Stops the test before the slot's first child is read, since indexing an empty array is
    // undefined.
    ASSERT_EQ(slot["children"].size(), 1u);
    const json& held = slot["children"][0];
    EXPECT_EQ(held["type"], "RenderTexture");
    EXPECT_FLOAT_EQ(held["rotation"].get<float>(), -30.0f);
    // The texture is scaled on each axis by itself until it fills the slot: one 200 wide in a slot
    // 100 wide needs a scale of 0.5.
    for (int axis : {0, 1})
        EXPECT_NEAR(held["size"][axis].get<float>() * held["scale"][axis].get<float>(),
                    slot["size"][axis].get<float>(), 0.05); // as far as the dump rounds
    EXPECT_EQ(bodyPart(back, "girl_shou_dressup")["visible"], true);
    EXPECT_EQ(bodyPart(back, "guashi")["picture"], "guashi2_mofabang_dressup.png");
    EXPECT_EQ(bodyPart(back, "girlface_kongbai_dressup")["children"].size(), 1u);
}
