#include "rooms/dressup/DressUpScript.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(run.exitStatus, 0) << run.error;
    return run;
}

const json& named(const json& root, const std::string& name) {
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

int playCount(const ScriptRun& run, const std::string& file) {
    int n = 0;
    for (const json& e : run.eventsOf("sound"))
        n += e["file"] == file && e["operation"] == "playEffect";
    return n;
}

int hostCalls(const ScriptRun& run, const std::string& method) {
    int n = 0;
    for (const json& e : run.eventsOf("host"))
        n += e["method"] == method;
    return n;
}

} // namespace dressup_test
