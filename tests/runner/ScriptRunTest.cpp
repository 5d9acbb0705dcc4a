/*
 * Plays short scripts through the whole game and checks what is left behind: exit status, error
 * text, dumps, pictures and the event record. Each test hands its text to the fixture's run, which
 * passes it to runScript together with the options as they stand at that moment, so a test changes
 * options first. The asset folder holds one generated picture, the logo, and the expected
 * positions, scales and colours follow from its size and that of the 768 × 1024 window.
 */
#include "support/ScriptRun.h"
#include "support/TempFolder.h"

#include "Runner.h"
#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/host/NativeBridge.h"
#include "engine/host/RecordingHost.h"

#include <gtest/gtest.h>

using namespace velvira_test;
using engine::Color4B;

namespace {

// Any two of these differ by 250 in at least one channel, far more than the tolerance of 3 used on
// the screenshot, so a swapped or mirrored quarter cannot pass.
constexpr Color4B kTopLeft{250, 0, 0, 255};
constexpr Color4B kTopRight{0, 250, 0, 255};
constexpr Color4B kBottomLeft{0, 0, 250, 255};
constexpr Color4B kBottomRight{250, 250, 0, 255};

// An asset folder with a 640 × 960 logo of four coloured quarters.
class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Rows count down from the top here: y from 0 to 479 is the upper half, 480 to 959 the
        // lower.
        writePicture(assets.file("Default.png"), 640, 960, [](int x, int y) {
            if (y < 480)
                return x < 320 ? kTopLeft : kTopRight;
            return x < 320 ? kBottomLeft : kBottomRight;
        });
        options.assets = assets.path();
    }

    ScriptRun run(const std::string& script) { return runScript(script, options); }

    TempFolder assets;
    // GoogleTest builds a new fixture for each test, so a changed option does not carry over into
    // the next one.
    ScriptRunOptions options;
};

TEST_F(ScriptRunTest, LogoSceneDump) {
    ScriptRun r = run("wait 0.5\ndump logo.json\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    ASSERT_EQ(r.dumps.size(), 1u);
    const auto& dump = r.dumps[0];
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 0.5);
    EXPECT_EQ(dump["window"], nlohmann::json({768.0, 1024.0}));
    EXPECT_EQ(dump["scene"]["type"], "Scene");
    EXPECT_EQ(dump["scene"]["class"], nullptr);

    // The result points into the dump, so it is good only as long as r lives, and it is null when
    // no node matches; hence the assert before it is used.
    const nlohmann::json* logo = findDumpedNode(dump["scene"], "class", "LogoMediator");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ((*logo)["type"], "Layer");
    EXPECT_EQ((*logo)["actions"], 1); // the delay before the title screen

    const nlohmann::json* sprite = findDumpedNode(dump["scene"], "picture", "Default.png");
    ASSERT_NE(sprite, nullptr);
    const auto& s = *sprite;
    EXPECT_EQ(s["type"], "Sprite");
    EXPECT_EQ(s["name"], "");
    EXPECT_EQ(s["tag"], -1);
    EXPECT_EQ(s["z"], 0);
    // The middle of the window: 768 / 2 and 1024 / 2.
    EXPECT_EQ(s["position"], nlohmann::json({384.0, 512.0}));
    EXPECT_EQ(s["world"], nlohmann::json({384.0, 512.0}));
    EXPECT_EQ(s["anchor"], nlohmann::json({0.5, 0.5}));
    // The size is the picture's own, before scaling. The scale of 1.2 is 768 / 640, which fits the
    // width; the height becomes 960 × 1.2 = 1152, so 64 rows are cut off at the top and 64 at the
    // bottom.
    EXPECT_EQ(s["size"], nlohmann::json({640.0, 960.0}));
    EXPECT_EQ(s["scale"], nlohmann::json({1.2, 1.2}));
    EXPECT_EQ(s["rotation"], 0.0);
    EXPECT_EQ(s["visible"], true);
    EXPECT_EQ(s["opacity"], 255);
    EXPECT_EQ(s["color"], nlohmann::json({255, 255, 255}));
    EXPECT_EQ(s["flip"], nlohmann::json({false, false}));
    EXPECT_EQ(s["actions"], 0);
    EXPECT_EQ(s["children"], nlohmann::json::array());

    const auto& state = dump["state"];
    EXPECT_EQ(state["isRewardCacheDone"], false);
    EXPECT_EQ(state["rewardCount"], 0);
    // Only the presence of these two keys is checked; their values are left open.
    EXPECT_TRUE(state.contains("houseIndex"));
    EXPECT_TRUE(state.contains("menuOffY"));

    // More events may follow, but these two must come first and in this order, both at time 0.
    ASSERT_GE(dump["events"].size(), 2u);
    EXPECT_EQ(dump["events"][0],
              nlohmann::json({{"t", 0.0}, {"kind", "log"}, {"tag", "main"}, {"text", "engine_app_init"}}));
    EXPECT_EQ(
        dump["events"][1],
        nlohmann::json({{"t", 0.0}, {"kind", "host"}, {"class", "HostHelper"}, {"method", "hideAdmobJNI"}}));
}

// A long run does not repeat its record in every dump: each holds the events since the one before, and
// together they are the whole record.
TEST_F(ScriptRunTest, EachDumpHoldsTheEventsSinceTheOneBefore) {
    ScriptRun r = run("wait 0.5\ndump a.json\ndump b.json\nwait 2\ndump c.json\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(r.dumps[0]["events"][0]["text"], "engine_app_init");
    // No wait stands between the first two dumps, so nothing can have happened since the first.
    EXPECT_TRUE(r.dumps[1]["events"].empty());
    ASSERT_FALSE(r.dumps[2]["events"].empty());
    EXPECT_GT(r.dumps[2]["events"][0]["t"].get<double>(), 0.5);
    // The second dump was just found empty, so the first and third together must give the whole
    // record, with no event lost or doubled.
    nlohmann::json together = r.dumps[0]["events"];
    for (const auto& event : r.dumps[2]["events"])
        together.push_back(event);
    EXPECT_EQ(together, r.events);
}

TEST_F(ScriptRunTest, LogoGivesWayToTheTitleScreenAfterOneAndAHalfSeconds) {
    // At 60 frames a second the first dump comes after 87 frames and the second after 93, three
    // frames either side of the change at frame 90 (1.5 s).
    ScriptRun r = run("wait 1.45\ndump before.json\nwait 0.1\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    EXPECT_NE(findDumpedNode(r.dumps[0]["scene"], "class", "LogoMediator"), nullptr);
    EXPECT_EQ(findDumpedNode(r.dumps[1]["scene"], "class", "LogoMediator"), nullptr);
    EXPECT_NE(findDumpedNode(r.dumps[1]["scene"], "class", "StartScene"), nullptr);
}

TEST_F(ScriptRunTest, ScreenshotShowsTheLogoFillingTheWindow) {
    ScriptRun r = run("wait 0.1\nscreenshot logo.png\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    engine::Image shot;
    readPicture(r.file("logo.png"), shot);
    ASSERT_EQ(shot.getWidth(), 768);
    ASSERT_EQ(shot.getHeight(), 1024);
    // Scaled by 1.2 the logo is exactly as wide as the window; its top and bottom are cut off.
    EXPECT_PRED3(closeTo, worldPixel(shot, 0, 1023), kTopLeft, 3);
    EXPECT_PRED3(closeTo, worldPixel(shot, 767, 1023), kTopRight, 3);
    EXPECT_PRED3(closeTo, worldPixel(shot, 0, 0), kBottomLeft, 3);
    EXPECT_PRED3(closeTo, worldPixel(shot, 767, 0), kBottomRight, 3);
    // This point and the next lie four pixels either side of the centre (384, 512), on opposite
    // sides of both seams, so they show that the quarters meet in the middle.
    EXPECT_PRED3(closeTo, worldPixel(shot, 380, 516), kTopLeft, 3);
    EXPECT_PRED3(closeTo, worldPixel(shot, 388, 508), kBottomRight, 3);
    auto files = r.eventsOf("file");
    ASSERT_EQ(files.size(), 1u);
    // The event holds the path as the script wrote it, not the full path of the file on disk.
    EXPECT_EQ(files[0]["path"], "logo.png");
}

TEST_F(ScriptRunTest, SameSeedGivesByteIdenticalDumps) {
    const std::string script =
        "wait 0.7\nscreenshot a.png\nhost reward 1 2\ndump one.json\nwait 1\ndump two.json\n";
    ScriptRun first = run(script);
    ScriptRun second = run(script);
    ASSERT_EQ(first.exitStatus, kExitOk) << first.error;
    ASSERT_EQ(second.exitStatus, kExitOk) << second.error;
    // The files are compared as text, not as parsed JSON, so the order of keys and the way numbers
    // are written count too.
    for (const char* name : {"one.json", "two.json"}) {
        std::string a = engine::FileUtils::getInstance().getStringFromFile(first.file(name));
        // Two empty strings would be equal, so an empty read has to fail by itself.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, engine::FileUtils::getInstance().getStringFromFile(second.file(name))) << name;
    }
}

TEST_F(ScriptRunTest, HostCallbacksReachTheGame) {
    // There is no wait in this script: host lines take effect at once, without a frame being
    // played.
    ScriptRun r = run("host reward 1 3\ndump cached.json\nhost reward 0 0\nhost banner\ndump after.json\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    EXPECT_EQ(r.dumps[0]["state"]["isRewardCacheDone"], true);
    EXPECT_EQ(r.dumps[0]["state"]["rewardCount"], 3);
    EXPECT_EQ(r.dumps[1]["state"]["isRewardCacheDone"], false);
    EXPECT_EQ(r.dumps[1]["state"]["menuOffY"], -100.0);
    std::vector<std::string> texts;
    for (const auto& event : r.eventsOf("log"))
        texts.push_back(event["text"]);
    // The count is logged only when a video is cached, and the banner adds no log line; its effect
    // shows in menuOffY.
    EXPECT_EQ(texts, (std::vector<std::string>{"engine_app_init", "_isRewardCacheDone = true :3",
                                               "_isRewardCacheDone = false"}));
}

TEST_F(ScriptRunTest, RewardCountOptionReportsACachedVideoAtStartUp) {
    options.rewardCount = 4;
    ScriptRun r = run("dump start.json\n");
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    EXPECT_EQ(r.dumps[0]["state"]["isRewardCacheDone"], true);
    EXPECT_EQ(r.dumps[0]["state"]["rewardCount"], 4);
}

TEST_F(ScriptRunTest, TargetsAreFoundByPictureAndMissingOnesStopTheRun) {
    ScriptRun found = run("wait 0.1\ntap @pic:Default.png\n");
    EXPECT_EQ(found.exitStatus, kExitOk) << found.error;

    // Before the first frame the logo scene is not on stage yet.
    EXPECT_EQ(run("tap @pic:Default.png\n").exitStatus, kExitBadScript);

    ScriptRun missing = run("wait 0.1\n\ntap @start_btn\ndump never.json\n");
    EXPECT_EQ(missing.exitStatus, kExitBadScript);
    EXPECT_EQ(missing.error,
              missing.file("test.script") + ":3: no node named \"start_btn\" in the running scene");
    EXPECT_TRUE(missing.dumps.empty());
}

TEST_F(ScriptRunTest, BadLineStopsBeforeAnythingRuns) {
    // The dump on the first line is good, yet it is not written: the whole text is parsed before
    // the first command plays.
    ScriptRun r = run("dump early.json\nwait soon\n");
    EXPECT_EQ(r.exitStatus, kExitBadScript);
    EXPECT_EQ(r.error, r.file("test.script") + ":2: wait wants one number of seconds, 0 or more");
    EXPECT_TRUE(r.dumps.empty());
}

TEST_F(ScriptRunTest, RunLeavesTheEngineClean) {
    run("wait 0.2\n");
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getOpenGLView(), nullptr);
    // A cast of the pointer gives null on a mismatch, where a cast of the reference would throw.
    auto* host = dynamic_cast<engine::RecordingHost*>(&engine::NativeBridge::getInstance());
    ASSERT_NE(host, nullptr);
    // The signature is JNI's for a method without arguments that returns a String. After the run
    // nothing may answer to it any more.
    EXPECT_FALSE(
        host->getStaticMethodInfo("HostHelper", "getSDPictures", "()Ljava/lang/String;").has_value());
}

TEST_F(ScriptRunTest, MissingAssetFolderIsAUsageError) {
    options.assets = assets.file("nowhere");
    EXPECT_EQ(run("wait 1\n").exitStatus, kExitUsage);
}

} // namespace
