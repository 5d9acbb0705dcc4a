/*
 * Checks how the command line becomes RunnerOptions and which command lines are refused.
 * parseOptions returns the options together with an error text that is empty on success, so most
 * tests look at that text before, or instead of, the values. Refused lines also go through
 * velviraMain, to tie the error to the exit status. The last test skips parsing and fills in the
 * options by hand, to see how the reward count is settled.
 */
#include "RunnerOptions.h"
#include "Runner.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

namespace {

TEST(RunnerOptions, DefaultsWithoutArguments) {
    ParsedOptions parsed = parseOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.assets, defaultAssetFolder());
    EXPECT_EQ(parsed.options.width, 768);
    EXPECT_EQ(parsed.options.height, 1024);
    EXPECT_FALSE(parsed.options.headless);
    // Seed and reward count stay unset when not given, so that later code can tell "not given"
    // from a given 0.
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_EQ(parsed.options.photoDir, "photos");
    EXPECT_FALSE(parsed.options.rewardCount);
    EXPECT_EQ(parsed.options.record, "");
}

TEST(RunnerOptions, ReadsEveryOption) {
    // The seed is the largest 32-bit unsigned value, the last one accepted; one more, 4294967296,
    // is among the bad options below.
    ParsedOptions parsed =
        parseOptions({"--assets", "pack", "--window", "1080x1920", "--headless", "--script", "a.script",
                      "--seed", "4294967295", "--photo-dir", "out", "--reward-count", "2", "--record",
                      "r.jsonl", "--log", "game.log", "--verbose"});
    ASSERT_EQ(parsed.error, "");
    const RunnerOptions& o = parsed.options;
    EXPECT_EQ(o.assets, "pack");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.photoDir, "out");
    EXPECT_EQ(o.rewardCount, 2);
    EXPECT_EQ(o.record, "r.jsonl");
    EXPECT_EQ(o.logFile, "game.log");
    EXPECT_TRUE(o.verbose);
}

class BadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

// The largest and smallest windows the game draws, and the message for one it cannot.
TEST(WindowSize, IsHeldToTheSidesAndPixelsTheGameCanDraw) {
    // 8192 x 4096 is exactly 33554432 pixels, so both orientations sit right on the pixel limit
    // and on the side limit; 16x16 is the smallest window.
    EXPECT_EQ(parseOptions({"--window", "8192x4096"}).error, "");
    EXPECT_EQ(parseOptions({"--window", "4096x8192"}).error, "");
    EXPECT_EQ(parseOptions({"--window", "16x16"}).error, "");
    EXPECT_EQ(
        parseOptions({"--window", "16384x16384"}).error,
        "--window 16384x16384: a window of 16384x16384 cannot be drawn: the game draws 16 to 8192 pixels a "
        "side and at most 33554432 pixels (8192x4096)");
}

// Each argument list is tried on the parser alone and on the whole entry point, which must return
// the usage status.
TEST_P(BadOptions, AreRejectedWithExitStatus2) {
    EXPECT_NE(parseOptions(GetParam()).error, "");
    EXPECT_EQ(velviraMain(GetParam()), kExitUsage);
}

// The window limits are broken one at a time: 8193x16 has few pixels but a side too long,
// 8192x8192 has permitted sides but 67108864 pixels, and 8x100 has a side under 16. "--script"
// lacks its value, and "--headless" is refused when it stands alone, though it is accepted
// together with a script above.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        std::vector<std::string>{"--fullscreen"}, std::vector<std::string>{"stray"},
        std::vector<std::string>{"--window", "768"}, std::vector<std::string>{"--window", "0x10"},
        std::vector<std::string>{"--window", "10x-5"}, std::vector<std::string>{"--window", "9x9x9"},
        std::vector<std::string>{"--window", "16384x16384"}, std::vector<std::string>{"--window", "8193x16"},
        std::vector<std::string>{"--window", "8x100"}, std::vector<std::string>{"--window", "8192x8192"},
        std::vector<std::string>{"--seed", "-1"}, std::vector<std::string>{"--seed", "4294967296"},
        std::vector<std::string>{"--reward-count", "-2"}, std::vector<std::string>{"--script"},
        std::vector<std::string>{"--assets", ""}, std::vector<std::string>{"--headless"}),
    [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
        std::string arguments;
        // The arguments are joined into one text to name the case; the index is passed along with
        // it.
        for (const std::string& argument : info.param)
            arguments += argument + " ";
        return velvira_test::readableCaseName(arguments, info.index);
    });

TEST(RunnerOptions, HelpListsEveryOption) {
    std::string usage = usageText();
    for (const char* option : {"--assets", "--window", "--headless", "--script", "--seed", "--photo-dir",
                               "--reward-count", "--record", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(velviraMain({"--help"}), kExitOk);
}

} // namespace

// A window's host offers reward videos unless told otherwise; a headless run offers none.
TEST(RunnerOptions, RewardVideosDependOnTheWindowUnlessGiven) {
    RunnerOptions window;
    EXPECT_EQ(rewardCountOf(window), kWindowRewardVideos);
    RunnerOptions headless;
    headless.headless = true;
    EXPECT_EQ(rewardCountOf(headless), 0);
    // A given 0 is not the same as no value: it turns the videos off in a window, where leaving it
    // unset would give kWindowRewardVideos.
    window.rewardCount = 0;
    EXPECT_EQ(rewardCountOf(window), 0);
    // A given count wins for a headless run too, in place of its default of 0.
    headless.rewardCount = 2;
    EXPECT_EQ(rewardCountOf(headless), 2);
}
