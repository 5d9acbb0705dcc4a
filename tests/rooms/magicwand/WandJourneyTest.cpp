// The whole way, as a player goes: from the title through the skin-care and makeup rooms to the dress-up
// room, its wand list into the magic-wand room, and back with the finished wand in the girl's hand.
#include "support/ScriptRun.h"

#include <gtest/gtest.h>

using velvira_test::findDumpedNode;
using velvira_test::ScriptRun;

namespace {

const char* const TO_THE_DRESSUP_ROOM = "wait 2\ntap @begin2_start\nwait 4\n"
                                        "tap @pic:anniu2.png\nwait 4\n"    // the makeup room and its intro
                                        "tap @pic:anniu2.png\nwait 1.2\n"; // the face captured, dress-up

TEST(WandJourney, TheThirdWandComesBackInTheGirlsHand) {
    ScriptRun r = velvira_test::runScript(
        std::string(TO_THE_DRESSUP_ROOM) +
        "tap @button5_dress\nwait 0.6\ntap @pic:mofabang3_dressup.png\nwait 1.2\n"
        "tap @dibiananniu1_mofabang\nwait 0.5\ntap @pic:yanse2_gongju.png\nwait 0.3\n"
        "tap @dibiananniu4_mofabang\nwait 1.2\ntap @pic:zuan3_1_gongju.png\nwait 0.6\n"
        "dump wand.json\ntap 384 600\nwait 0.3\n"
        "tap @pic:anniu11.png\nwait 1.3\ndump dressup.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json& wand = r.dumps[0];
    EXPECT_EQ(wand["state"]["houseIndex"], 4);
    const nlohmann::json* head = findDumpedNode(wand["scene"], "name", "touwei3_2_mofabang");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ((*head)["visible"], true);
    EXPECT_NE(findDumpedNode(wand["scene"], "tag", 1100), nullptr); // a stone set

    const nlohmann::json& back = r.dumps[1];
    EXPECT_EQ(back["state"]["houseIndex"], 2);
    const nlohmann::json* slot = findDumpedNode(back["scene"], "name", "mofabang_quyu_dressup");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ((*slot)["children"].size(), 1u);
    EXPECT_EQ((*slot)["children"][0]["type"], "RenderTexture");
    EXPECT_EQ((*findDumpedNode(back["scene"], "name", "girl_shou_dressup"))["visible"], true);
}

} // namespace
