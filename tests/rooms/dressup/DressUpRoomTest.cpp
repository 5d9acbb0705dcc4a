// The room's entry and its back key.
#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

#include <map>

using namespace dressup_test;
using nlohmann::json;
using velvira_test::ScriptRun;

TEST(DressUpRoom, ShowsBannerAndInterstitialSoonAfterEntryAndAnswersTheBackKey) {
    // ENTER_ROOM ends 0.2 s after the room went on stage; its advertisements come 0.5 s after that.
    ScriptRun r =
        play(std::string(ENTER_ROOM) + "dump entered.json\nwait 0.5\ndump ads.json\nkey back\nwait 0.1\n");
    ASSERT_EQ(r.dumps.size(), 2u);
    double entered = r.dumps[0]["time"], ads = r.dumps[1]["time"];
    std::map<std::string, int> calls;
    for (const json& e : r.eventsOf("host"))
        if (e["t"] > entered && e["t"] < ads)
            ++calls[e["method"]];
    EXPECT_EQ(calls, (std::map<std::string, int>{{"showAdmobJNI", 1}, {"showChartBoostJNI", 1}}));
    EXPECT_EQ(hostCalls(r, "showMessage"), 1);
}
