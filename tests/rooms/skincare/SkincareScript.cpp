/*
 * Supplies the skin-care tests with their opening script and with dump lookups bound to this
 * room's names. Each lookup forwards to the shared room helpers, and tests append their own
 * gestures to the script.
 */
#include "rooms/skincare/SkincareScript.h"

#include "rooms/RoomScript.h"

using velvira_test::ScriptRun;

namespace skincare_test {

namespace {
constexpr const char* ROOM = "ButtonMediator";
}

// The logo stays 1.5 s; the start button turns for 0.5 s and the loading picture shows 0.2 s.
const char* const ENTER_ROOM = "wait 2\n"
                               "tap @begin2_start\n"
                               "wait 0.8\n";
// Belongs between ENTER_ROOM and the first tool touch, since a puff held during the scroll is not
// lifted.
const char* const AFTER_INTRO = "wait 3.1\n";

ScriptRun play(const std::string& script) {
    return velvira_test::runScript(script);
}

const nlohmann::json& strip(const nlohmann::json& dump) {
    return room_test::strip(dump, ROOM);
}

const nlohmann::json& girl(const nlohmann::json& dump) {
    return room_test::girl(dump, "mask");
}

const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool) {
    return room_test::draggedCopy(dump, ROOM, tool);
}

int dottedPage(const nlohmann::json& dump) {
    return room_test::dottedPage(dump, ROOM);
}

} // namespace skincare_test
