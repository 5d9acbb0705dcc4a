#pragma once

#include "rooms/RoomScript.h"
#include "support/ScriptRun.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

// Scripted runs of the whole game that walk from the logo through the skin-care and makeup rooms into
// the dress-up room.
namespace dressup_test {

// The logo, the title, the skin-care room's intro and two next-room buttons: the dress-up room is on
// stage and takes touches.
extern const char* const ENTER_ROOM;
// The menu's next-room button: the white flash into the show state, over when this ends.
extern const char* const TO_SHOW;
// The previous-room button (in the next-room button's place): back to dress-up.
extern const char* const FROM_SHOW;

using room_test::hostCalls;
using room_test::playCount;

// Plays the script against the placeholder pack built with the project; a run that fails is reported.
velvira_test::ScriptRun play(const std::string& script, const velvira_test::ScriptRunOptions& options = {});

// The first dumped node of that name under `root`, or an empty object.
const nlohmann::json& named(const nlohmann::json& root, const std::string& name);
// A child of the girl's body ("hair", "dress", "chibang_zuo", ...) in a dump.
const nlohmann::json& bodyPart(const nlohmann::json& dump, const std::string& name);
// The girl layout's root in a dump.
const nlohmann::json& girl(const nlohmann::json& dump);
// The list icons shown in the side panel, by the picture they show, with whether each carries a badge.
std::map<std::string, bool> shownIcons(const nlohmann::json& dump);

} // namespace dressup_test
