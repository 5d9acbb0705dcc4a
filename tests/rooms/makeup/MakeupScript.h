#pragma once

#include "rooms/RoomScript.h"
#include "support/ScriptRun.h"

#include <nlohmann/json.hpp>

#include <string>

// Scripted runs of the whole game that walk from the logo through the skin-care room into the makeup
// room.
namespace makeup_test {

// The logo, the title's start button, the skin-care intro and the menu's next-room button behind the
// white fade: the makeup room is on stage at the end, its 3-second intro scroll just begun.
extern const char* const ENTER_ROOM;
// Waits out the intro: tool touches are taken from here on.
extern const char* const AFTER_INTRO;

using room_test::holdAt;
using room_test::hostCalls;
using room_test::moveTo;
using room_test::named;
using room_test::namedIn;
using room_test::playCount;
using room_test::swipeToPage;

// A swipe along the frame whose strip travel is `travel` (the first 150 units of a swipe move
// nothing: a far step to the other side, back near the start, then the far step that counts).
std::string swipeBy(float travel);

velvira_test::ScriptRun play(const std::string& script, const velvira_test::ScriptRunOptions& options = {});

const nlohmann::json& strip(const nlohmann::json& dump);
const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool);
int dottedPage(const nlohmann::json& dump);
// The makeup girl's root in a dump.
const nlohmann::json& girl(const nlohmann::json& dump);
// The side panel's root.
const nlohmann::json& sidePanel(const nlohmann::json& dump);
// The list in the side panel's list area (tag 100), or null.
const nlohmann::json* shownList(const nlohmann::json& dump);
// The debug lines the room wrote, in order.
std::vector<std::string> roomLog(const velvira_test::ScriptRun& run);

} // namespace makeup_test
