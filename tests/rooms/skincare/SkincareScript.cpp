#include "rooms/skincare/SkincareScript.h"

using velvira_test::ScriptRun;

namespace skincare_test {

// The logo stays 1.5 s; the start button turns for 0.5 s and the loading picture shows 0.2 s.
const char* const ENTER_ROOM = "wait 2\n"
                               "tap @begin2_start\n"
                               "wait 0.8\n";
const char* const AFTER_INTRO = "wait 3.1\n";

std::string swipeToPage(int k) {
    // A finger stays on the screen: one swipe of 300 units (well past the 109 that turn a page) a page.
    std::string swipes;
    for (int page = 0; page < k; ++page)
        swipes += "down 384 30\n" + moveTo(84, 30) + "up 84 30\nwait 0.3\n";
    return swipes;
}

std::string holdAt(float x, float y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.15\n";
}

std::string moveTo(float x, float y) {
    return "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

ScriptRun play(const std::string& script) {
    return velvira_test::runScript(script);
}

const nlohmann::json* named(const nlohmann::json& root, const std::string& name) {
    return velvira_test::findDumpedNode(root, "name", name);
}

const nlohmann::json* namedIn(const nlohmann::json& root, const std::string& parent,
                              const std::string& name) {
    const nlohmann::json* outer = named(root, parent);
    if (!outer)
        return nullptr;
    for (const auto& child : (*outer)["children"])
        if (const nlohmann::json* found = named(child, name))
            return found;
    return nullptr;
}

const nlohmann::json& strip(const nlohmann::json& dump) {
    static const nlohmann::json none;
    const nlohmann::json* room = velvira_test::findDumpedNode(dump["scene"], "class", "ButtonMediator");
    const nlohmann::json* page = room ? named(*room, "page") : nullptr;
    return page ? *page : none;
}

const nlohmann::json& girl(const nlohmann::json& dump) {
    static const nlohmann::json none;
    const nlohmann::json* main = velvira_test::findDumpedNode(dump["scene"], "class", "GameMain");
    const nlohmann::json* root = main ? named(*main, "mask") : nullptr;
    return root ? *root : none;
}

const nlohmann::json* draggedCopy(const nlohmann::json& dump, const std::string& tool) {
    const nlohmann::json* room = velvira_test::findDumpedNode(dump["scene"], "class", "ButtonMediator");
    if (!room)
        return nullptr;
    for (const auto& child : (*room)["children"])
        if (child["name"] == tool)
            return &child;
    return nullptr;
}

int dottedPage(const nlohmann::json& dump) {
    const nlohmann::json* room = velvira_test::findDumpedNode(dump["scene"], "class", "ButtonMediator");
    if (!room)
        return -1;
    for (const auto& child : (*room)["children"]) {
        const auto& dots = child["children"];
        if (dots.empty() || dots[0]["picture"] != "dotBlue.png")
            continue;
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

} // namespace skincare_test
