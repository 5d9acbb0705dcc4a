// The side panel's lists: what their items put on the girl, the rebuild refused while a list slides,
// the reward badges of the lists and of the ten locked tools, and the face carried out of the room.
#include "rooms/makeup/MakeupScript.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace makeup_test;
using velvira_test::ScriptRun;

namespace {

const nlohmann::json& gameData(const nlohmann::json& dump) {
    return dump["state"]["gameData"];
}

// The picture of one of the makeup girl's items; empty when the makeup girl is not on stage.
std::string picture(const nlohmann::json& dump, const std::string& item) {
    const nlohmann::json* node = named(girl(dump), item);
    return node ? (*node)["picture"].get<std::string>() : "";
}

// The list icon showing `file`, or null: the parent of the first sprite showing it.
const nlohmann::json* iconShowing(const nlohmann::json& node, const std::string& file) {
    for (const auto& child : node["children"]) {
        if (child["picture"] == file)
            return &node;
        if (const nlohmann::json* found = iconShowing(child, file))
            return found;
    }
    return nullptr;
}

bool hasBadge(const nlohmann::json& icon) {
    for (const auto& child : icon["children"])
        if (child["tag"] == 1221)
            return true;
    return false;
}

// Drags the hair list up by 360 units slowly (no flick), so hair styles 3 to 6 are in view.
const char* const SCROLL_HAIR_LIST =
    "down 668 350\nmove 668 400\nwait 0.05\nmove 668 450\nwait 0.05\n"
    "move 668 500\nwait 0.05\nmove 668 550\nwait 0.05\nmove 668 600\nwait 0.05\n"
    "move 668 650\nwait 0.05\nmove 668 710\nwait 0.3\nup 668 710\nwait 0.5\n";

TEST(MakeupNecklaceList, BringsTheMatchingEarringsAndNoneTakesBothOff) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap @necklace_box_makeup\nwait 1.2\n" +
                       "tap @pic:_necklace1_makeup.png\nwait 0.1\ndump one.json\ntap @pic:x.png\nwait 0.1\n" +
                       "dump none.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(picture(r.dumps[0], "necklace"), "necklace1_makeup.png");
    EXPECT_EQ(picture(r.dumps[0], "earring"), "earring1_makeup.png");
    EXPECT_EQ(gameData(r.dumps[0])["necklaceIndex"], 1);
    EXPECT_EQ(gameData(r.dumps[0])["earringIndex"], 1);
    EXPECT_EQ(picture(r.dumps[1], "necklace"), "touming.png");
    EXPECT_EQ(picture(r.dumps[1], "earring"), "touming.png");
    EXPECT_EQ(gameData(r.dumps[1])["necklaceIndex"], 0);
    EXPECT_EQ(gameData(r.dumps[1])["earringIndex"], 0);
}

// Hair 3 is worn and kept in the game data; the next visit dresses the girl in it again.
TEST(MakeupHairList, PutsTheStyleOnAndTheNextVisitKeepsIt) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap @comb_makeup\nwait 1.2\ntap @pic:_hair3.png\n" +
             "wait 0.1\ndump worn.json\ntap @pic:anniu1.png\nwait 4\ntap @pic:anniu2.png\nwait 1\n" +
             "dump again.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(picture(r.dumps[0], "hair"), "hair3_makeup.png");
    EXPECT_EQ(gameData(r.dumps[0])["hairIndex"], 3);
    EXPECT_EQ(picture(r.dumps[1], "hair"), "hair3_makeup.png");
}

// Released 25 units to the side (no hop, so the box takes the next touch at once), the necklace box
// opens its list; opened again while that list still slides, nothing is rebuilt.
TEST(MakeupNecklaceList, IsBuiltOnceWhileSliding) {
    std::string open = "down @necklace_box_makeup\nmove 365 123\nup 365 123\n";
    ScriptRun r =
        play(std::string(ENTER_ROOM) + AFTER_INTRO + open + "wait 0.1\n" + open + "wait 1\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(playCount(r, "jump.mp3"), 1);
    EXPECT_NE(shownList(r.dumps[0]), nullptr);
}

// The necklace box touched while the hair list still slides builds nothing: the hair list keeps its
// badges, so a tap on a locked style there still takes its badge off. The comb and the box are both
// released 25 units to the side, so neither hops and the box takes its touch at once.
TEST(MakeupHairList, TheNecklaceBoxWhileItSlidesKeepsItsBadges) {
    velvira_test::ScriptRunOptions videos;
    videos.rewardCount = 2;
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "host reward 1 2\n" +
                           "down @comb_makeup\nmove 115 123\nup 115 123\nwait 0.1\n" +
                           "down @necklace_box_makeup\nmove 365 123\nup 365 123\nwait 1\ndump kept.json\n" +
                           "tap @pic:_hair3.png\nwait 0.1\ndump asked.json\n",
                       videos);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    ASSERT_EQ(r.dumps.size(), 2u);
    const nlohmann::json &kept = r.dumps[0], &asked = r.dumps[1];
    EXPECT_EQ(gameData(kept)["listIcons"], 10);
    EXPECT_EQ(gameData(kept)["iconTextSprites"], 3);
    EXPECT_TRUE(hasBadge(*iconShowing(kept["scene"], "_hair3.png")));
    EXPECT_FALSE(hasBadge(*iconShowing(asked["scene"], "_hair3.png")));
    EXPECT_EQ(gameData(asked)["iconTextSprites"], 2);
    EXPECT_EQ(gameData(asked)["hairUnlocked"], nlohmann::json({2}));
    EXPECT_EQ(playCount(r, "jump.mp3"), 1);
    EXPECT_EQ(hostCalls(r, "showCBRewardJNI"), 1);
}

struct ListRewardCase {
    const char* name;
    int count;
    int badgesLeft;
};

class MakeupHairReward : public ::testing::TestWithParam<ListRewardCase> {};

// With a video cached, hair 2, 5 and 8 carry badges. A tap on 5 unlocks it and asks for a video
// without putting it on; with more than one video cached only its badge goes, with one all of them.
TEST_P(MakeupHairReward, TapOnALockedStyleUnlocksItAndAsksForAVideo) {
    const ListRewardCase& c = GetParam();
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "host reward 1 " + std::to_string(c.count) +
                       "\ntap @comb_makeup\nwait 1.2\ndump built.json\n" + SCROLL_HAIR_LIST +
                       "dump locked.json\n" + "tap @pic:_hair6.png\nwait 0.1\ndump tapped.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(gameData(r.dumps[0])["iconTextSprites"], 3);
    EXPECT_TRUE(hasBadge(*iconShowing(r.dumps[1]["scene"], "_hair3.png")));
    EXPECT_TRUE(hasBadge(*iconShowing(r.dumps[1]["scene"], "_hair6.png")));
    EXPECT_FALSE(hasBadge(*iconShowing(r.dumps[1]["scene"], "_hair5.png")));

    const nlohmann::json& after = r.dumps[2];
    EXPECT_EQ(gameData(after)["iconTextSprites"], c.badgesLeft);
    EXPECT_FALSE(hasBadge(*iconShowing(after["scene"], "_hair6.png")));
    EXPECT_EQ(hasBadge(*iconShowing(after["scene"], "_hair3.png")), c.badgesLeft > 0);
    EXPECT_EQ(gameData(after)["hairUnlocked"], nlohmann::json({5}));
    EXPECT_EQ(gameData(after)["hairIndex"], 5); // not worn by this tap
    std::vector<std::string> calls = hostCalls(r);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showCBRewardJNI"), 1);
}

INSTANTIATE_TEST_SUITE_P(Videos, MakeupHairReward,
                         ::testing::Values(ListRewardCase{"three_cached", 3, 2},
                                           ListRewardCase{"one_cached", 1, 0}),
                         [](const ::testing::TestParamInfo<ListRewardCase>& info) {
                             return std::string(info.param.name);
                         });

// A tap without moving on the locked lipstick unlocks it (flag 8), takes its badge off and asks for a
// video; the lipstick does not hop. The room logs its way through the unlock.
TEST(MakeupRewardTool, LockedLipstickIsUnlockedWithoutAHop) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "host reward 1 3\n" + swipeToPage(10) +
                       "dump locked.json\ntap @lipstick9\nwait 0.1\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_NE(named(*named(r.dumps[0]["scene"], "lipstick9"), "RewardLock"), nullptr);
    EXPECT_EQ(gameData(r.dumps[0])["rewardLockSprites"], 10);

    const nlohmann::json& after = r.dumps[1];
    EXPECT_EQ(named(*named(after["scene"], "lipstick9"), "RewardLock"), nullptr);
    EXPECT_NE(named(*named(after["scene"], "lipstick12"), "RewardLock"), nullptr);
    EXPECT_EQ(gameData(after)["huazhuangUnlocked"], nlohmann::json({8}));
    EXPECT_EQ(gameData(after)["rewardLockSprites"], 9);
    EXPECT_EQ((*named(after["scene"], "lipstick9"))["position"],
              (*named(r.dumps[0]["scene"], "lipstick9"))["position"]);
    EXPECT_EQ(playCount(r, "jump.mp3"), 0);
    std::vector<std::string> calls = hostCalls(r);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showCBRewardJNI"), 1);

    std::vector<std::string> log = roomLog(r);
    auto from = std::find(log.begin(), log.end(), "321");
    ASSERT_NE(from, log.end());
    std::vector<std::string> unlock(from, log.end());
    std::vector<std::string> expected = {"321", "326", "336"};
    expected.insert(expected.end(), 9, "361"); // lipstick9 is the ninth badge put on
    for (const char* line : {"365", "371", "378", "398", "407", "410"})
        expected.push_back(line);
    EXPECT_EQ(unlock, expected);
}

struct CallBackCase {
    const char* name;
    const char* opener;
    int badges;
};

class MakeupRewardCallBack : public ::testing::TestWithParam<CallBackCase> {};

// A video cached while a list is open puts badges on the hair list's locked styles; the earring list
// has none to put on.
TEST_P(MakeupRewardCallBack, BadgesTheOpenListOnlyWhereItLocks) {
    const CallBackCase& c = GetParam();
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "tap @" + c.opener +
                       "\nwait 1.2\ndump before.json\nhost reward 1 3\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(gameData(r.dumps[0])["iconTextSprites"], 0);
    EXPECT_EQ(gameData(r.dumps[1])["iconTextSprites"], c.badges);
    std::vector<std::string> log = roomLog(r);
    EXPECT_EQ(std::count(log.begin(), log.end(), "_isRewardCacheDone :1412"), c.badges > 0 ? 1 : 0);
    // The tools are badged either way.
    EXPECT_EQ(gameData(r.dumps[1])["rewardLockSprites"], 10);
}

INSTANTIATE_TEST_SUITE_P(Lists, MakeupRewardCallBack,
                         ::testing::Values(CallBackCase{"hair_list", "comb_makeup", 3},
                                           CallBackCase{"earring_list", "earring_box_makeup", 0}),
                         [](const ::testing::TestParamInfo<CallBackCase>& info) {
                             return std::string(info.param.name);
                         });

// Leaving through the menu's next-room button captures the made-up face into the game data; the
// room's locked tools and badges are forgotten with its scene.
TEST(MakeupLeaving, CapturesTheFaceIntoTheGameData) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO +
                       "host reward 1 3\ndump in.json\ntap @pic:anniu2.png\nwait 1\ndump out.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(gameData(r.dumps[0])["makeUpRender"], false);
    EXPECT_EQ(gameData(r.dumps[0])["rewardLockSprites"], 10);
    EXPECT_EQ(gameData(r.dumps[1])["makeUpRender"], true);
    EXPECT_EQ(r.dumps[1]["state"]["houseIndex"], 2);
    EXPECT_EQ(gameData(r.dumps[1])["rewardLockSprites"], 0);
    EXPECT_EQ(gameData(r.dumps[1])["huazhuangRewardNodes"], 0);
}

} // namespace

// Under a banner the menu comes down 100 and its next-room button stands beside the top of the open
// list: a tap on the button still leads on to the dress-up room and chooses no hair style.
TEST(MakeupHairList, WithTheBannerShownTheNextRoomButtonIsNotCoveredByTheList) {
    ScriptRun r = play(std::string(ENTER_ROOM) + AFTER_INTRO + "host banner\nwait 0.1\ntap @comb_makeup\n" +
                       "wait 1.2\ndump open.json\ntap @pic:anniu2.png\nwait 1.5\ndump next.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(r.dumps[1]["state"]["houseIndex"], 2);
    EXPECT_EQ(gameData(r.dumps[1])["hairIndex"], gameData(r.dumps[0])["hairIndex"]);
}
