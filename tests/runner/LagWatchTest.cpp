// Sustained lag of a window is reported once, with where and how long; the odd late frame is not.
#include "LagWatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds `frames` frames, late by `lateness(frame)`, and collects the reports.
template <typename Lateness> std::vector<std::string> watch(std::uint64_t frames, Lateness lateness) {
    LagWatch lag;
    std::vector<std::string> reports;
    for (std::uint64_t n = 0; n < frames; ++n)
        if (auto report = lag.frame(n, lateness(n)))
            reports.push_back(*report);
    return reports;
}

TEST(LagWatch, TheOddLateFrameIsNotReported) {
    // A quarter of an hour with a frame one behind every 40 frames: 1350 late frames, but no sustained lag.
    EXPECT_TRUE(watch(54000, [](std::uint64_t n) { return n % 40 == 0 ? 1u : 0u; }).empty());
}

TEST(LagWatch, AStallIsReportedOnceItIsOver) {
    std::vector<std::string> reports = watch(400, [](std::uint64_t n) { return n == 120 ? 1895u : 0u; });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "the window fell 1895 frames behind real time over frames 120 to 120 (1 frames, "
                          "from 2 s into the run); the game went on one whole frame at a time");
}

TEST(LagWatch, ASlowStretchIsOneSpell) {
    // Every other frame late for two seconds: one spell of 60 lost frames.
    std::vector<std::string> reports =
        watch(600, [](std::uint64_t n) { return n >= 300 && n < 420 && n % 2 == 0 ? 1u : 0u; });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("fell 60 frames behind real time over frames 300 to 418"), std::string::npos)
        << reports[0];
}

TEST(LagWatch, ASpellStillGoingIsNotReportedYet) {
    EXPECT_TRUE(watch(100, [](std::uint64_t n) { return n >= 50 ? 1u : 0u; }).empty());
}

// The run's end ends a spell too: one that lost enough is reported once, saying it was still going.
struct EndCase {
    const char* name;
    std::uint64_t frames;
    std::uint64_t (*lateness)(std::uint64_t);
    const char* report; // empty: none
};

class LagAtTheEnd : public testing::TestWithParam<EndCase> {};

TEST_P(LagAtTheEnd, IsReportedWhenItLostEnough) {
    const EndCase& c = GetParam();
    LagWatch lag;
    for (std::uint64_t n = 0; n < c.frames; ++n)
        lag.frame(n, c.lateness(n));
    std::optional<std::string> report = lag.end();
    EXPECT_EQ(report.value_or(""), c.report);
    EXPECT_FALSE(lag.end().has_value()); // once
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LagAtTheEnd,
    testing::Values(
        EndCase{
            "StillLagging", 100, [](std::uint64_t n) -> std::uint64_t { return n >= 50 ? 1 : 0; },
            "the window fell 50 frames behind real time over frames 50 to 99 (50 frames, from 0 s into the "
            "run, still lagging when the run ended); the game went on one whole frame at a time"},
        EndCase{
            "AStallJustBeforeTheEnd", 200, [](std::uint64_t n) -> std::uint64_t { return n == 190 ? 40 : 0; },
            "the window fell 40 frames behind real time over frames 190 to 190 (1 frames, from 3 s into the "
            "run, still lagging when the run ended); the game went on one whole frame at a time"},
        EndCase{"TooLittleLost", 100, [](std::uint64_t n) -> std::uint64_t { return n >= 90 ? 1 : 0; }, ""},
        EndCase{"ASpellAlreadyReported", 400,
                [](std::uint64_t n) -> std::uint64_t { return n == 120 ? 50 : 0; }, ""},
        EndCase{"NoLag", 400, [](std::uint64_t) -> std::uint64_t { return 0; }, ""}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
