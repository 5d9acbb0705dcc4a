#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"
#include "support/TempFolder.h"

#include "Runner.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velvira_test;

namespace {

struct MonkeyCase {
    const char* name;
    int width, height;
};

class Monkey : public ::testing::TestWithParam<MonkeyCase> {
  protected:
    // One headless run in the folder; its dump at the end is `dump`.
    RunResult play(RunnerOptions options, const std::string& dump) {
        keepGraphicsDriversLoaded();
        resetGameStatics();
        options.assets = defaultAssetFolder();
        options.headless = true;
        options.photoDir = folder.file("photos");
        options.dumpAtExit = folder.file(dump);
        std::filesystem::remove_all(options.photoDir); // photos are numbered by what is there
        RunResult result = runVelvira(options);
        resetGameStatics();
        engine::Log::clear();
        return result;
    }
    TempFolder folder{"monkey"};
};

// A bounded monkey: the run ends well, its seed gives the same game again, and its saved session replays
// it byte for byte. The sanitizer build of the suite adds: no memory error, no undefined behaviour, no leak.
TEST_P(Monkey, PlaysWellAndReplaysExactly) {
    RunnerOptions monkey;
    monkey.seed = 3;
    monkey.width = GetParam().width;
    monkey.height = GetParam().height;
    monkey.monkeyEvents = 600;
    monkey.saveSession = folder.file("session.script");
    RunResult first = play(monkey, "first.json");
    ASSERT_EQ(first.exitStatus, kExitOk) << first.error;
    EXPECT_GE(first.monkeyRooms.size(), 2u) << "the monkey travels through the menu";

    monkey.saveSession.clear();
    RunResult second = play(monkey, "second.json");
    ASSERT_EQ(second.exitStatus, kExitOk) << second.error;

    RunnerOptions replay;
    replay.script = folder.file("session.script");
    RunResult replayed = play(replay, "replay.json");
    ASSERT_EQ(replayed.exitStatus, kExitOk) << replayed.error;

    const std::string played = engine::FileUtils::getInstance().getStringFromFile(folder.file("first.json"));
    ASSERT_FALSE(played.empty());
    EXPECT_TRUE(played == engine::FileUtils::getInstance().getStringFromFile(folder.file("second.json")))
        << "the same seed played another game";
    EXPECT_TRUE(played == engine::FileUtils::getInstance().getStringFromFile(folder.file("replay.json")))
        << "the saved session replayed another game";
}

INSTANTIATE_TEST_SUITE_P(Windows, Monkey,
                         ::testing::Values(MonkeyCase{"portrait", 768, 1024},
                                           MonkeyCase{"landscape", 1024, 768}, MonkeyCase{"tiny", 96, 128}),
                         [](const ::testing::TestParamInfo<MonkeyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
