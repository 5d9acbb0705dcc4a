// The pictures decoded ahead of a room come from its row of the room table: the background (with the
// show background behind the dress-up room's), the girl, the room's own layouts, then those of the room
// entered from it by a slide, whose scene is built as its move starts.
#include "scenes/HouseIndex.h"
#include "scenes/RoomTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RoomPicturesCase {
    const char* name;
    int house;
    std::vector<std::string> layouts;
};

class RoomPicturesTest : public testing::TestWithParam<RoomPicturesCase> {};

TEST_P(RoomPicturesTest, DecodesTheLayoutsTheRoomIsBuiltFrom) {
    EXPECT_EQ(roomPictureLayouts(GetParam().house), GetParam().layouts);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomPicturesTest,
    testing::Values(
        RoomPicturesCase{"skin_care", HOUSE_MASK, {"BG_mask.csb", "mask.csb", "mask_UI.csb"}},
        RoomPicturesCase{
            "makeup", HOUSE_MAKEUP, {"BG_mask.csb", "makeup.csb", "makeup_UI1.csb", "makeup_UI2.csb"}},
        RoomPicturesCase{"dress_up_and_the_wand_room_it_slides_to",
                         HOUSE_DRESSUP,
                         {"BG_dressup.csb", "BG_show.csb", "dressup.csb", "dressup_UI2.csb",
                          "dressup_UI1.csb", "BG_mofabang.csb", "mofabang.csb", "mofabang_UI1.csb"}},
        // Built before its slide starts: decoded with the dress-up room, nothing of its own.
        RoomPicturesCase{"wand_room_alone", HOUSE_MOFABANG, {}}, RoomPicturesCase{"no_room", 99, {}}),
    [](const testing::TestParamInfo<RoomPicturesCase>& info) { return std::string(info.param.name); });

} // namespace
