/*
 * Builds script text for touches and picks nodes and events out of what a run leaves behind. The
 * script helpers return lines that a test joins into its script before the run; the others read
 * the finished run's dumps and records and change nothing. Lookups in a dump start from a node's
 * class under the scene and then narrow by name, tag or picture.
 */
#include "rooms/RoomScript.h"

#include <algorithm>

using velvira_test::ScriptRun;

namespace room_test {

// The finger is still down when these lines end, so the script has to go on with moves or an up of
// its own.
std::string holdAt(float x, float y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.15\n";
}

std::string moveTo(float x, float y) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Pages count from 0: k = 2 gives two swipes, and k = 0 gives an empty string that leaves the
// strip where it is.
std::string swipeToPage(int k) {
    // A finger stays on the screen: one swipe of 300 units (well past the 109 that turn a page) a page.
    std::string swipes;
    for (int page = 0; page < k; ++page)
        swipes += "down 384 30\n" + moveTo(84, 30) + "up 84 30\nwait 0.3\n";
    return swipes;
}

const nlohmann::json* named(const nlohmann::json& root, const std::string& name) {
    return velvira_test::findDumpedNode(root, "name", name);
}

const nlohmann::json* namedIn(const nlohmann::json& root, const std::string& parent,
                              const std::string& name) {
    const nlohmann::json* outer = named(root, parent);
    if (!outer)
        return nullptr;
    // Starting at the children keeps the parent itself from being the answer when both names are
    // equal.
    for (const auto& child : (*outer)["children"])
        if (const nlohmann::json* found = named(child, name))
            return found;
    return nullptr;
}

// Looks at direct children only; a matching tag deeper down is not found.
const nlohmann::json* taggedIn(const nlohmann::json& root, const std::string& area, int tag) {
    const nlohmann::json* parent = named(root, area);
    if (!parent)
        return nullptr;
    for (const auto& child : (*parent)["children"])
        if (child["tag"] == tag)
            return &child;
    return nullptr;
}

const nlohmann::json& girl(const nlohmann::json& dump, const std::string& layout) {
    // Static because it is returned by reference and must outlive the call.
    static const nlohmann::json none;
    const nlohmann::json* main = velvira_test::findDumpedNode(dump["scene"], "class", "GameMain");
    const nlohmann::json* root = main ? named(*main, layout) : nullptr;
    return root ? *root : none;
}

const nlohmann::json* room(const nlohmann::json& dump, const std::string& roomClass) {
    return velvira_test::findDumpedNode(dump["scene"], "class", roomClass);
}

const nlohmann::json& strip(const nlohmann::json& dump, const std::string& roomClass) {
    static const nlohmann::json none;
    const nlohmann::json* mediator = room(dump, roomClass);
    const nlohmann::json* page = mediator ? named(*mediator, "page") : nullptr;
    return page ? *page : none;
}

const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& roomClass,
                                  const std::string& tool) {
    const nlohmann::json* mediator = room(dump, roomClass);
    if (!mediator)
        return nullptr;
    // Only direct children count, so a node of the same name deeper in the room is not taken for
    // the copy.
    for (const auto& child : (*mediator)["children"])
        if (child["name"] == tool)
            return &child;
    return nullptr;
}

int dottedPage(const nlohmann::json& dump, const std::string& roomClass) {
    const nlohmann::json* mediator = room(dump, roomClass);
    if (!mediator)
        return -1;
    for (const auto& child : (*mediator)["children"]) {
        const auto& dots = child["children"];
        // The row of dots is known by its first child's picture; other children of the room are
        // passed over.
        if (dots.empty() || dots[0]["picture"] != "dotBlue.png")
            continue;
        // The index is zero-based: with the second of three dots grey the result is 1. Without a
        // grey dot the search ends in -1, as it does without the room.
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots[i]["color"] == nlohmann::json({166, 166, 166}))
                return static_cast<int>(i);
    }
    return -1;
}

int playCount(const ScriptRun& run, const std::string& file) {
    int count = 0;
    for (const auto& event : run.eventsOf("sound"))
        if (event["file"] == file && event["operation"] == "playEffect")
            ++count;
    return count;
}

std::vector<std::string> hostCalls(const ScriptRun& run) {
    std::vector<std::string> calls;
    for (const auto& event : run.eventsOf("host"))
        calls.push_back(event.value("method", ""));
    return calls;
}

int hostCalls(const ScriptRun& run, const std::string& method) {
    std::vector<std::string> calls = hostCalls(run);
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

} // namespace room_test
