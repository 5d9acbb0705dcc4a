// The side panel: a button slides it in with its list and shows its pressed look, another button swaps
// the list in place, a touch elsewhere or the show state sends it out.
#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

#include <map>

using namespace dressup_test;
using nlohmann::json;
using velvira_test::ScriptRun;

namespace {

const json& panel(const json& dump) {
    return named(dump["scene"], "dressup_UI1");
}

const json& listArea(const json& dump) {
    return named(dump["scene"], "quyu_dressup");
}

// The pictures of the six buttons, in order.
std::vector<std::string> buttonPictures(const json& dump) {
    std::vector<std::string> pictures;
    for (const json& button : named(dump["scene"], "dressup_UI2")["children"])
        pictures.push_back(button["picture"]);
    return pictures;
}

std::vector<std::string> normalButtons() {
    std::vector<std::string> pictures;
    for (int n = 1; n <= 6; ++n)
        pictures.push_back("button" + std::to_string(n) + "_dress.png");
    return pictures;
}

std::vector<std::string> pressed(int n) {
    std::vector<std::string> pictures = normalButtons();
    pictures[n - 1] = "_button" + std::to_string(n) + "_dress.png";
    return pictures;
}

bool allStartWith(const std::map<std::string, bool>& icons, const std::string& prefix) {
    for (const auto& [picture, badge] : icons)
        if (picture != "x.png" && picture.rfind(prefix, 0) != 0)
            return false;
    return !icons.empty();
}

} // namespace

TEST(DressUpPanel, ASecondButtonSwapsTheListAndThePressedLook) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "dump room.json\ntap @button3_dress\nwait 0.6\ndump dresses.json\n" +
             "tap @button4_dress\nwait 0.6\ndump shoes.json\n");
    ASSERT_EQ(r.dumps.size(), 3u);
    const json &room = r.dumps[0], &dresses = r.dumps[1], &shoes = r.dumps[2];
    EXPECT_EQ(panel(room)["visible"], false);
    EXPECT_EQ(buttonPictures(room), normalButtons());

    EXPECT_EQ(panel(dresses)["visible"], true);
    EXPECT_EQ(buttonPictures(dresses), pressed(3));
    EXPECT_TRUE(allStartWith(shownIcons(dresses), "_dress"));
    EXPECT_EQ(shownIcons(dresses).count("_dress1_dressup.png"), 1u);
    // In by half its width: its right half is on the screen.
    float width = panel(room)["size"][0];
    EXPECT_FLOAT_EQ(panel(room)["position"][0].get<float>() - panel(dresses)["position"][0].get<float>(),
                    width * 0.5f);

    EXPECT_EQ(buttonPictures(shoes), pressed(4));
    EXPECT_TRUE(allStartWith(shownIcons(shoes), "_shose"));
    EXPECT_EQ(shownIcons(shoes).count("x.png"), 1u);
    EXPECT_EQ(panel(shoes)["position"], panel(dresses)["position"]);
    EXPECT_EQ(listArea(shoes)["children"].size(), 1u);
    EXPECT_EQ(r.dumps[2]["state"]["gameData"]["listIcons"], 12);
}

TEST(DressUpPanel, ATouchElsewhereSendsItOutAndIsTaken) {
    // The menu is open: the touch that sends the panel out does not reach it, the next one folds it.
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "tap @button1_dress\nwait 0.6\ntap @pic:anniu3.png\nwait 1.1\n" +
             "tap 384 300\nwait 0.1\ndump moving.json\nwait 0.2\ndump out.json\n" +
             "tap 384 300\nwait 1.1\ndump folded.json\n");
    ASSERT_EQ(r.dumps.size(), 3u);
    const json &moving = r.dumps[0], &out = r.dumps[1], &folded = r.dumps[2];
    EXPECT_NE(velvira_test::findDumpedNode(moving["scene"], "picture", "anniu10.png"), nullptr);
    EXPECT_EQ(panel(moving)["actions"], 1);
    EXPECT_EQ(buttonPictures(moving), normalButtons());
    EXPECT_EQ(panel(out)["visible"], false);
    EXPECT_EQ(listArea(out)["children"].size(), 0u);
    EXPECT_NE(velvira_test::findDumpedNode(out["scene"], "picture", "anniu10.png"), nullptr);
    EXPECT_EQ(velvira_test::findDumpedNode(folded["scene"], "picture", "anniu10.png"), nullptr);
}

TEST(DressUpPanel, TheShowStateSendsItOutAndHidesTheButtons) {
    ScriptRun r = play(std::string(ENTER_ROOM) + "tap @button3_dress\nwait 0.6\n" + TO_SHOW +
                       "dump show.json\n" + FROM_SHOW + "dump back.json\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(panel(r.dumps[0])["visible"], false);
    EXPECT_EQ(listArea(r.dumps[0])["children"].size(), 0u);
    EXPECT_EQ(named(r.dumps[0]["scene"], "dressup_UI2")["visible"], false);
    EXPECT_EQ(buttonPictures(r.dumps[0]), normalButtons());
    EXPECT_EQ(named(r.dumps[1]["scene"], "dressup_UI2")["visible"], true);
    EXPECT_EQ(panel(r.dumps[1])["visible"], false);
}

// A button touched while the list still slides builds nothing: the list shown keeps its badges, so a
// tap on a locked item there still takes its badge off.
TEST(DressUpPanel, AButtonWhileTheListSlidesKeepsTheListAndItsBadges) {
    velvira_test::ScriptRunOptions videos;
    videos.rewardCount = 2;
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "tap @button3_dress\nwait 0.1\ntap @button4_dress\nwait 0.6\n" +
                 "dump kept.json\ntap @pic:_dress3_dressup.png\nwait 0.1\ndump asked.json\n",
             videos);
    ASSERT_EQ(r.dumps.size(), 2u);
    const json &kept = r.dumps[0], &asked = r.dumps[1];
    EXPECT_TRUE(allStartWith(shownIcons(kept), "_dress"));
    EXPECT_EQ(buttonPictures(kept), pressed(3));
    EXPECT_EQ(kept["state"]["gameData"]["listIcons"], 12);
    EXPECT_EQ(kept["state"]["gameData"]["iconTextSprites"], 4);
    EXPECT_FALSE(shownIcons(asked).at("_dress3_dressup.png"));
    EXPECT_EQ(asked["state"]["gameData"]["iconTextSprites"], 3);
    EXPECT_EQ(hostCalls(r, "showCBRewardJNI"), 1);
}

// On the phone a banner stands over the top of the screen while the room is open and the menu moves
// down out of its way: every button, touched at its middle, still opens its own list, and the menu
// stays folded.
TEST(DressUpPanel, WithTheBannerShownEveryButtonOpensItsList) {
    std::string script = std::string(ENTER_ROOM) + "host banner\nwait 0.1\n";
    for (int n = 1; n <= 6; ++n)
        script += "tap @button" + std::to_string(n) + "_dress\nwait 0.6\ndump button" + std::to_string(n) +
                  ".json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.dumps.size(), 6u);
    for (int n = 1; n <= 6; ++n) {
        const json& dump = r.dumps[n - 1];
        EXPECT_FLOAT_EQ(dump["state"]["menuOffY"].get<float>(), -100.0f);
        EXPECT_EQ(buttonPictures(dump), pressed(n)) << "button " << n;
        EXPECT_EQ(panel(dump)["visible"], true) << "button " << n;
        EXPECT_EQ(velvira_test::findDumpedNode(dump["scene"], "picture", "anniu10.png"), nullptr)
            << "button " << n << " opened the menu";
    }
}

// Under a banner the next-room button comes down beside the top of the open list: a touch on its lower
// part still leads into the show state and dresses the girl in nothing.
TEST(DressUpPanel, WithTheBannerShownTheNextRoomButtonIsNotCoveredByTheList) {
    ScriptRun r = play(std::string(ENTER_ROOM) + "host banner\nwait 0.1\ntap @button3_dress\nwait 0.8\n" +
                       "dump open.json\ntap 710 815\nwait 1.2\ndump show.json\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    const json &open = r.dumps[0], &show = r.dumps[1];
    ASSERT_EQ(panel(open)["visible"], true);
    EXPECT_EQ(show["state"]["houseIndex"], 3);
    EXPECT_EQ(show["state"]["gameData"]["dressIndex"], open["state"]["gameData"]["dressIndex"]);
}

// A finger put on the list while it slides in lets the slide run to its end and, lifted, dresses the
// girl in nothing; a drag afterwards scrolls the list.
TEST(DressUpPanel, TheListSlidesToItsEndUnderAFingerThatThenTapsNothing) {
    auto content = [](const json& dump) {
        return listArea(dump)["children"][0]["children"][0]["children"][0];
    };
    ScriptRun still = play(std::string(ENTER_ROOM) + "tap @button3_dress\nwait 0.75\ndump still.json\n");
    ScriptRun held = play(
        std::string(ENTER_ROOM) + "dump before.json\ntap @button3_dress\nwait 0.3\n" +
        "down 648 500\nwait 0.45\ndump held.json\nup 648 500\nwait 0.1\ndump lifted.json\n" +
        "down 648 120\nmove 648 300\nmove 648 500\nwait 0.2\nup 648 500\nwait 0.4\n" + "dump dragged.json\n");
    ASSERT_EQ(still.dumps.size(), 1u);
    ASSERT_EQ(held.dumps.size(), 4u);
    const json& settled = content(still.dumps[0]);
    ASSERT_EQ(settled["actions"], 0);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(content(held.dumps[i])["position"], settled["position"]) << i;
        EXPECT_EQ(content(held.dumps[i])["actions"], 0) << i;
    }
    EXPECT_EQ(held.dumps[2]["state"]["gameData"]["dressIndex"],
              held.dumps[0]["state"]["gameData"]["dressIndex"]);
    EXPECT_EQ(bodyPart(held.dumps[2], "dress")["picture"], bodyPart(held.dumps[0], "dress")["picture"]);
    EXPECT_GT(content(held.dumps[3])["position"][1].get<double>(),
              settled["position"][1].get<double>() + 100);
}

// A button touched just before the white flash turns into the show state opens no list over the show:
// the panel is out with no list, and a touch where the list would be dresses nothing.
TEST(DressUpPanel, AButtonJustBeforeTheShowLeavesNoListOverIt) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "tap @pic:anniu2.png\nwait 0.4\ntap @button3_dress\nwait 1.2\n" +
             "dump show.json\ntap 648 500\nwait 0.2\ndump tapped.json\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    const json& show = r.dumps[0];
    EXPECT_EQ(show["state"]["houseIndex"], 3);
    EXPECT_EQ(panel(show)["visible"], false);
    EXPECT_EQ(listArea(show)["children"].size(), 0u);
    EXPECT_EQ(r.dumps[1]["state"]["gameData"]["dressIndex"], show["state"]["gameData"]["dressIndex"]);
}
