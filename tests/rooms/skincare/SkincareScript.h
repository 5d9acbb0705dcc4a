#pragma once

#include "rooms/RoomScript.h"
#include "support/ScriptRun.h"

#include <nlohmann/json.hpp>

#include <string>

// Scripted runs of the whole game that walk from the logo through the title screen into the skin-care
// room.
namespace skincare_test {

// The logo, a tap on the title's start button and the loading picture: the room is on stage at the
// end, its 3-second intro scroll just begun.
extern const char* const ENTER_ROOM;
// Waits out the intro: touches are taken from here on.
extern const char* const AFTER_INTRO;

using room_test::holdAt;
using room_test::moveTo;
using room_test::named;
using room_test::namedIn;
using room_test::playCount;
using room_test::swipeToPage;

// Plays the script against the placeholder pack built with the project.
velvira_test::ScriptRun play(const std::string& script);

// The room's page strip in a dump.
const nlohmann::json& strip(const nlohmann::json& dump);
// The girl layout's root in a dump.
const nlohmann::json& girl(const nlohmann::json& dump);
// The room's dragged copy (a child of the room named like the tool), or null.
const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool);
// The page shown by the page dots: the grey one.
int dottedPage(const nlohmann::json& dump);

} // namespace skincare_test
