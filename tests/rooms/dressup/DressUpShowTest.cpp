// The show state of the dress-up scene: the buttons step aside, the girl follows the finger and turns
// round when tapped; back in the room everything returns.
#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

using namespace dressup_test;
using nlohmann::json;
using velvira_test::ScriptRun;

namespace {

float scaleX(const json& node) {
    return node["scale"][0].get<float>();
}

} // namespace

TEST(DressUpShow, TapsMirrorTheGirlAndADragKeepsTheGrabPoint) {
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "dump room.json\n" + TO_SHOW + "dump show.json\n" +
             "tap 384 500\nwait 0.1\ndump once.json\n" + "tap 384 500\nwait 0.1\ndump twice.json\n" +
             "down 384 500\nmove 334 470\nmove 284 440\nwait 0.1\ndump drag.json\nup 284 440\n" + FROM_SHOW +
             "dump back.json\n");
    ASSERT_EQ(r.dumps.size(), 6u);
    const json &room = r.dumps[0], &show = r.dumps[1], &once = r.dumps[2], &twice = r.dumps[3],
               &drag = r.dumps[4], &back = r.dumps[5];

    EXPECT_EQ(named(room["scene"], "dressup_UI2")["visible"], true);
    EXPECT_EQ(named(show["scene"], "dressup_UI2")["visible"], false);
    EXPECT_EQ(named(back["scene"], "dressup_UI2")["visible"], true);

    float s = scaleX(girl(show));
    EXPECT_GT(s, 0.0f);
    EXPECT_FLOAT_EQ(scaleX(girl(once)), -s);
    EXPECT_FLOAT_EQ(scaleX(girl(twice)), s);
    // The girl moved exactly as far as the finger, wherever on her it took hold.
    EXPECT_FLOAT_EQ(girl(drag)["position"][0].get<float>() - girl(twice)["position"][0].get<float>(),
                    -100.0f);
    EXPECT_FLOAT_EQ(girl(drag)["position"][1].get<float>() - girl(twice)["position"][1].get<float>(), -60.0f);
    EXPECT_FLOAT_EQ(scaleX(girl(drag)), s); // a drag is no tap
    EXPECT_EQ(girl(back)["position"], girl(room)["position"]);
}

TEST(DressUpShow, InTheRoomTheGirlStaysAndAnOpenMenuFoldsAway) {
    ScriptRun r = play(std::string(ENTER_ROOM) + "tap @pic:anniu3.png\nwait 1.1\ndump menu.json\n" +
                       "down 384 500\nmove 284 440\nup 284 440\nwait 1.1\ndump after.json\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_FALSE(velvira_test::findDumpedNode(r.dumps[0]["scene"], "picture", "anniu10.png") == nullptr);
    EXPECT_EQ(velvira_test::findDumpedNode(r.dumps[1]["scene"], "picture", "anniu10.png"), nullptr);
    EXPECT_EQ(girl(r.dumps[1])["position"], girl(r.dumps[0])["position"]);
    EXPECT_FLOAT_EQ(scaleX(girl(r.dumps[1])), scaleX(girl(r.dumps[0])));
}
