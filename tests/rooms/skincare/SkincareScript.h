#pragma once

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

// Swipes the strip from the first page to page k (1 to 4) along the frame, and lets it settle.
std::string swipeToPage(int k);
// Touches down at (x, y) and holds still until the tool is lifted.
std::string holdAt(float x, float y);
std::string moveTo(float x, float y);

// Plays the script against the placeholder pack built with the project.
velvira_test::ScriptRun play(const std::string& script);

// The first dumped node of that name under `root`, or null.
const nlohmann::json* named(const nlohmann::json& root, const std::string& name);
// The dumped node of that name inside the dumped node named `parent` (a page, the girl, ...).
const nlohmann::json* namedIn(const nlohmann::json& root, const std::string& parent, const std::string& name);
// The room's page strip in a dump.
const nlohmann::json& strip(const nlohmann::json& dump);
// The girl layout's root in a dump.
const nlohmann::json& girl(const nlohmann::json& dump);
// The room's dragged copy (a child of the room named like the tool), or null.
const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool);
// The page shown by the page dots: the grey one.
int dottedPage(const nlohmann::json& dump);
// How many times the run played the effect `file`.
int playCount(const velvira_test::ScriptRun& run, const std::string& file);

} // namespace skincare_test
