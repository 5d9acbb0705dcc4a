#pragma once

#include "support/ScriptRun.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What the scripted runs of the rooms read from their dumps and records.
namespace room_test {

// Touches down at (x, y) and holds still until the tool is lifted.
std::string holdAt(float x, float y);
std::string moveTo(float x, float y);
// Swipes the room's page strip from its first page to page k along the frame, and lets it settle.
std::string swipeToPage(int k);

// The first dumped node of that name under `root`, or null.
const nlohmann::json* named(const nlohmann::json& root, const std::string& name);
// The dumped node of that name inside the dumped node named `parent` (a page, the girl, ...).
const nlohmann::json* namedIn(const nlohmann::json& root, const std::string& parent, const std::string& name);
// The child with `tag` of the dumped node named `area` under `root` (the list in a list area), or null.
const nlohmann::json* taggedIn(const nlohmann::json& root, const std::string& area, int tag);
// The root of the girl's layout `layout` (a child of the game's girl node) in a dump, or an empty value.
const nlohmann::json& girl(const nlohmann::json& dump, const std::string& layout);
// The room mediator of that class in a dump, or null.
const nlohmann::json* room(const nlohmann::json& dump, const std::string& roomClass);
// The room's page strip in a dump.
const nlohmann::json& strip(const nlohmann::json& dump, const std::string& roomClass);
// The room's dragged copy (a child of the room named like the tool), or null.
const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& roomClass,
                                  const std::string& tool);
// The page shown by the page dots: the grey one.
int dottedPage(const nlohmann::json& dump, const std::string& roomClass);
// How many times the run played the effect `file`.
int playCount(const velvira_test::ScriptRun& run, const std::string& file);
// The host methods the run called, in order, and how many times it called `method`.
std::vector<std::string> hostCalls(const velvira_test::ScriptRun& run);
int hostCalls(const velvira_test::ScriptRun& run, const std::string& method);

} // namespace room_test
