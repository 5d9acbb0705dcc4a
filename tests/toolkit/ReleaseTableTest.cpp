#include "toolkit/ReleaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Release {
    const std::string& name;
    bool tapped;
    std::string acted; // the action that ran, empty for none
};

bool isBottle(const std::string& name) {
    return name.rfind("bottle", 0) == 0;
}

// A stroke ends on any release; a box opens only on a tap, and is read before the brushes it names.
const std::vector<ReleaseTable::Row<Release>>& rows() {
    using ToolTable::contains;
    using ToolTable::is;
    static const std::vector<ReleaseTable::Row<Release>> table = {
        {.names = {contains("brushbox")}, .onlyOnTap = true, .act = [](Release& r) { r.acted = "box"; }},
        {.names = {contains("brush"), is("pencil")}, .act = [](Release& r) { r.acted = "stroke"; }},
        {.names = {},
         .recognises = isBottle,
         .onlyOnTap = true,
         .act = [](Release& r) { r.acted = "bottle"; }},
    };
    return table;
}

struct ReleaseCase {
    const char* label;
    const char* name;
    bool tapped;
    const char* acted;
};

class ReleaseTableTest : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTableTest, TheFirstRowNamingTheToolDecides) {
    const ReleaseCase& c = GetParam();
    const std::string name = c.name;
    Release release{name, c.tapped, ""};
    ReleaseTable::run(rows(), release);
    EXPECT_EQ(release.acted, c.acted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReleaseTableTest,
    testing::Values(ReleaseCase{"StrokeEndsAfterADrag", "blush_brush2", false, "stroke"},
                    ReleaseCase{"ExactNameMatches", "pencil", true, "stroke"},
                    ReleaseCase{"ExactNameRefusesANeighbour", "pencil2", true, ""},
                    ReleaseCase{"BoxOpensOnATap", "brushbox3", true, "box"},
                    // The box row decides even when it does not act: the brush row below is not read.
                    ReleaseCase{"BoxDraggedDoesNothing", "brushbox3", false, ""},
                    ReleaseCase{"RoomLookUpRecognises", "bottle_red", true, "bottle"},
                    ReleaseCase{"RoomLookUpOnlyOnATap", "bottle_red", false, ""},
                    ReleaseCase{"UnknownToolDoesNothing", "comb", true, ""}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.label); });

} // namespace
