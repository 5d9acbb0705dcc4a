/*
 * Walks the game to the dress-up room by script and reads the dumps written on the way. The
 * command strings are joined by the tests and run through play; the lookups then search a dump by
 * node name, body parts only beneath the girl. They return references into the dump, so the run
 * must outlive them.
 */
#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

#include <functional>

using nlohmann::json;
using velvira_test::ScriptRun;

namespace dressup_test {

const char* const ENTER_ROOM = "wait 1.7\n"
                               "tap @begin2_start\n"
                               "wait 4.0\n"
                               "tap @pic:anniu2.png\n"
                               "wait 1.0\n"
                               "tap @pic:anniu2.png\n"
                               "wait 1.2\n";
const char* const TO_SHOW = "tap @pic:anniu2.png\nwait 1.2\n";
const char* const FROM_SHOW = "tap @pic:anniu1.png\nwait 1.2\n";

ScriptRun play(const std::string& script, const velvira_test::ScriptRunOptions& options) {
    ScriptRun run = velvira_test::runScript(script, options);
    // EXPECT, because ASSERT cannot leave a function that returns a value; the tests check the
    // number of dumps themselves.
    EXPECT_EQ(run.exitStatus, 0) << run.error;
    return run;
}

const json& named(const json& root, const std::string& name) {
    // Static, so the reference returned for a missing node stays valid after the call.
    static const json none = json::object();
    const json* found = velvira_test::findDumpedNode(root, "name", name);
    return found ? *found : none;
}

const json& bodyPart(const json& dump, const std::string& name) {
    return named(named(dump["scene"], "girl_kb_dressup"), name);
}

const json& girl(const json& dump) {
    return named(dump["scene"], "grilNode");
}

std::map<std::string, bool> shownIcons(const json& dump) {
    std::map<std::string, bool> icons;
    std::function<void(const json&)> walk = [&](const json& node) {
        if (node["class"] == "GameListIconMediator") {
            std::string picture;
            bool badge = false;
            for (const json& child : node["children"]) {
                // The first child tagged 111 names the icon; one tagged 1221 anywhere among the
                // children marks the badge.
                if (child["tag"] == 111 && picture.empty())
                    picture = child["picture"];
                badge = badge || child["tag"] == 1221;
            }
            icons[picture] = badge;
            return;
        }
        for (const json& child : node["children"])
            walk(child);
    };
    walk(named(dump["scene"], "quyu_dressup"));
    return icons;
}

} // namespace dressup_test
