// The debug log: lines with a level and a tag, kept for tests, echoed to a sink, printf formatting.
#include "tests/engine/EngineTestSupport.h"

using namespace engine;

namespace {
// Writes lines through the static Log functions and reads them back from the shared store, an
// observer and an echo sink; formatString is checked on its own. Tests that count lines need the
// store to be empty when they start. Callbacks capture locals, so each test takes them out again
// before it returns.
class LogTest : public enginetest::EngineTest {};
} // namespace

TEST_F(LogTest, LinesAreKeptWithTheirLevelAndTag) {
    Log::debug("main", "engine_app_init");
    Log::warning("image", "missing");
    Log::error("x", "bad");
    ASSERT_EQ(Log::lines().size(), 3u);
    EXPECT_EQ(Log::lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(Log::lines()[0].tag, "main");
    EXPECT_EQ(Log::lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(Log::lines()[2].level, LogLevel::Error);
    EXPECT_TRUE(Log::contains("main", "engine_app_init"));
    EXPECT_FALSE(Log::contains("other", "engine_app_init"));
    // The whole text has to match; a mere prefix of a kept line is not found.
    EXPECT_FALSE(Log::contains("main", "engine_app"));
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
}

// A long session keeps only the latest window of lines; the observer still sees every one.
TEST_F(LogTest, OnlyTheLatestLinesAreKept) {
    std::size_t observed = 0;
    Log::setObserver([&](const LogLine&) { ++observed; });
    // Writes 25 more than are kept, so "0" to "24" drop out and "25" becomes the oldest line.
    const std::size_t written = Log::kKeptLines + 25;
    for (std::size_t i = 0; i < written; ++i)
        Log::debug("t", std::to_string(i));
    Log::setObserver(nullptr);
    EXPECT_EQ(observed, written);
    ASSERT_EQ(Log::lines().size(), Log::kKeptLines);
    EXPECT_EQ(Log::lines().front().text, "25");
    EXPECT_EQ(Log::lines().back().text, std::to_string(written - 1));
    EXPECT_FALSE(Log::contains("t", "24"));
}

TEST_F(LogTest, EchoAndObserverSeeEveryLine) {
    std::vector<std::string> echoed, observed;
    Log::setEcho([&](const LogLine& line) { echoed.push_back(line.tag + ":" + line.text); });
    Log::setObserver([&](const LogLine& line) { observed.push_back(line.text); });
    Log::debug("t", "one");
    Log::debug("t", "two");
    EXPECT_EQ(echoed, (std::vector<std::string>{"t:one", "t:two"}));
    EXPECT_EQ(observed, (std::vector<std::string>{"one", "two"}));
    Log::setEcho(nullptr);
    Log::setObserver(nullptr);
    Log::debug("t", "three"); // silent, still kept
    EXPECT_EQ(Log::lines().size(), 3u);
}

TEST_F(LogTest, FormatStringFormatsLikePrintf) {
    EXPECT_EQ(formatString("_isRewardCacheDone = true :%d", 3), "_isRewardCacheDone = true :3");
    // %05.1f pads with zeros to five characters, point included: 2.5 becomes 002.5.
    EXPECT_EQ(formatString("%s-%05.1f", "x", 2.5), "x-002.5");
    EXPECT_EQ(formatString("plain"), "plain");
    // 5000 characters plus the "!" must give 5001, which shows that long results are not cut
    // short.
    std::string longText(5000, 'a');
    EXPECT_EQ(formatString("%s!", longText.c_str()).size(), 5001u);
}
