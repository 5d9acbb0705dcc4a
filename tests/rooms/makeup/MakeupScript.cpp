/*
 * Builds the input scripts for the makeup room and reads the results back. Most lookups hand a
 * dump to the shared room helpers with this room's names filled in. What they return refers into
 * the dump, so the run must outlive it.
 */
#include "rooms/makeup/MakeupScript.h"

using velvira_test::ScriptRun;

namespace makeup_test {
namespace {

constexpr const char* ROOM = "MakeUpMediator";

} // namespace

// The skin-care room takes the menu's touch once its own intro is over; the white fade covers the
// change of room for 0.7 s.
const char* const ENTER_ROOM = "wait 2\n"
                               "tap @begin2_start\n"
                               "wait 3.9\n"
                               "tap @pic:anniu2.png\n"
                               "wait 0.8\n";
// Leaves 0.1 s beyond the 3-second scroll.
const char* const AFTER_INTRO = "wait 3.1\n";

// For -200 the finger goes 384, 544, 384, 24: the last step is 160 longer than the travel. The end
// stays within 0 to 768 for travels from -224 to 224.
std::string swipeBy(float travel) {
    float away = travel < 0 ? 160.0f : -160.0f;
    float end = 384.0f + travel - away;
    return "down 384 30\n" + moveTo(384 + away, 30) + moveTo(384, 30) + moveTo(end, 30);
}

ScriptRun play(const std::string& script, const velvira_test::ScriptRunOptions& options) {
    return velvira_test::runScript(script, options);
}

const nlohmann::json& strip(const nlohmann::json& dump) {
    return room_test::strip(dump, ROOM);
}

const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool) {
    return room_test::draggedCopy(dump, ROOM, tool);
}

int dottedPage(const nlohmann::json& dump) {
    return room_test::dottedPage(dump, ROOM);
}

const nlohmann::json& girl(const nlohmann::json& dump) {
    return room_test::girl(dump, "makeup");
}

const nlohmann::json& sidePanel(const nlohmann::json& dump) {
    // Static, so the reference returned for a missing panel stays valid; reading a key from this
    // null throws.
    static const nlohmann::json none;
    const nlohmann::json* panel = named(dump["scene"], "makeup_UI2");
    return panel ? *panel : none;
}

const nlohmann::json* shownList(const nlohmann::json& dump) {
    return room_test::taggedIn(dump["scene"], "quyu_makeup", 100);
}

std::vector<std::string> roomLog(const ScriptRun& run) {
    std::vector<std::string> lines;
    // An event without a tag reads as "" and is passed over.
    for (const auto& event : run.eventsOf("log"))
        if (event.value("tag", "") == ROOM)
            lines.push_back(event.value("text", ""));
    return lines;
}

} // namespace makeup_test
