// The paged rooms turn their own touches off during their intro scroll; whether the menu still hears a
// touch then is each room's choice: the makeup room lets it, the skin-care room does not. After the
// intro both hand the menu its touch.
#include "rooms/RoomScript.h"
#include "rooms/makeup/MakeupScript.h"
#include "rooms/skincare/SkincareScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntroMenuCase {
    const char* name;
    const char* enterRoom;
    const char* wait; // after entering the room
    bool menuOpens;
};

class PagedRoomMenu : public ::testing::TestWithParam<IntroMenuCase> {};

TEST_P(PagedRoomMenu, HearsTheMenuToggleAsTheRoomChose) {
    const IntroMenuCase& c = GetParam();
    velvira_test::ScriptRun r = velvira_test::runScript(std::string(c.enterRoom) + c.wait +
                                                        "tap @pic:anniu3.png\nwait 0.3\ndump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    // Open, the menu shows its home button.
    EXPECT_EQ(velvira_test::findDumpedNode(r.dumps[0]["scene"], "picture", "anniu10.png") != nullptr,
              c.menuOpens);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, PagedRoomMenu,
    ::testing::Values(IntroMenuCase{"skin_care_in_its_intro", skincare_test::ENTER_ROOM, "", false},
                      IntroMenuCase{"skin_care_after_its_intro", skincare_test::ENTER_ROOM,
                                    skincare_test::AFTER_INTRO, true},
                      IntroMenuCase{"makeup_in_its_intro", makeup_test::ENTER_ROOM, "", true},
                      IntroMenuCase{"makeup_after_its_intro", makeup_test::ENTER_ROOM,
                                    makeup_test::AFTER_INTRO, true}),
    [](const ::testing::TestParamInfo<IntroMenuCase>& info) { return std::string(info.param.name); });

} // namespace
