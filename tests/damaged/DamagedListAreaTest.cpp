// A dress-up list area of a size no list can have: a warning names the layout, and the lists are shown at
// the size the room was designed with, so items can still be picked.
#include "rooms/dressup/DressUpScript.h"
#include "support/PackCopy.h"
#include "support/ScriptRun.h"

#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace damaged_list_area {
namespace {

struct AreaCase {
    const char* name;
    const char* size; // the list area's "size" as written in the layout
};

const AreaCase kAreas[] = {
    {"zero", "[0, 0]"},
    {"negative", "[-180, 736]"},
    {"huge", "[1e30, 1e30]"},
};

class DamagedListArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(DamagedListArea, IsWarnedAboutAndTheListStillDresses) {
    velvira_test::TempFolder pack("list-area");
    velvira_test::linkPackExcept(pack.path(), "dressup_UI1.json");
    std::string layout = engine::FileUtils::getInstance().getStringFromFile(
        (fs::path(VELVIRA_ASSET_PACK_DIR) / "dressup_UI1.json").string());
    const std::string designed = "\"size\": [180, 736]";
    const std::size_t at = layout.find(designed);
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, designed.size(), std::string("\"size\": ") + GetParam().size);
    std::ofstream(pack.path() / "dressup_UI1.json", std::ios::binary) << layout;

    velvira_test::ScriptRunOptions options;
    options.assets = pack.path().string();
    velvira_test::ScriptRun r = dressup_test::play(
        std::string(dressup_test::ENTER_ROOM) + "tap @button3_dress\nwait 0.6\ntap @pic:_dress4_dressup.png\n"
                                                "wait 0.3\ndump dressed.json\n",
        options);
    ASSERT_EQ(r.dumps.size(), 1u);
    EXPECT_EQ(dressup_test::bodyPart(r.dumps[0], "dress")["picture"], "dress4.png");
    bool warned = false;
    for (const auto& line : r.eventsOf("log"))
        warned |= line["text"].get<std::string>().find("dressup_UI1") != std::string::npos &&
                  line["text"].get<std::string>().find("quyu_dressup") != std::string::npos;
    EXPECT_TRUE(warned) << "no warning naming the layout and its list area";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedListArea, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<AreaCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace damaged_list_area
