#include "EventRecord.h"
#include "FrameDriver.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A script played step by step, as a browser's frame loop plays it: one FrameDue for each frame the
// script waits for, in order, then the end.
struct Steps {
    int framesDue = 0;
    ScriptPlayer::Outcome end = ScriptPlayer::Outcome::FrameDue;
    std::string error;
};

Steps playStepByStep(const std::string& text) {
    Script script;
    script.fileName = "steps.script";
    ScriptError parseError;
    EXPECT_TRUE(parseScript(text, script, parseError)) << parseError.message;
    EventRecord record(nullptr, "");
    HeadlessFrames frames;
    ScriptPlayer player(frames, record, "");
    player.begin(script);
    Steps steps;
    while ((steps.end = player.next()) == ScriptPlayer::Outcome::FrameDue)
        ++steps.framesDue;
    steps.error = player.error();
    engine::Director::getInstance().reset();
    return steps;
}

TEST(ScriptSteps, AskForEveryFrameTheScriptWaitsFor) {
    Steps steps = playStepByStep("wait 3 frames\nwait 0.05\nkey back\nwait 0 frames\nwait 2 frames\n");
    EXPECT_EQ(steps.end, ScriptPlayer::Outcome::Done);
    EXPECT_EQ(steps.framesDue, 3 + 3 + 2); // 0.05 s is three frames of 1/60 s
}

TEST(ScriptSteps, StopAtABadLineAfterTheFramesBeforeIt) {
    Steps steps = playStepByStep("wait 2 frames\ntap @nobody\nwait 5 frames\n");
    EXPECT_EQ(steps.end, ScriptPlayer::Outcome::BadLine);
    EXPECT_EQ(steps.framesDue, 2);
    EXPECT_EQ(steps.error, "steps.script:2: no node named \"nobody\" in the running scene");
}

TEST(ScriptSteps, EndAtOnceWithoutCommands) {
    Steps steps = playStepByStep("# nothing to do\n");
    EXPECT_EQ(steps.end, ScriptPlayer::Outcome::Done);
    EXPECT_EQ(steps.framesDue, 0);
}

} // namespace
