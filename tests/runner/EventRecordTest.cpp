/*
 * Checks that an EventRecord gathers, in order, what the engine does while the record lives: sound
 * calls, log lines, host calls and saved files. Audio and log are reached through process-wide
 * state, while the host is handed to the constructor, so a test makes its record first and then
 * drives the engine as a game would. Events are read back from memory, or from the record's file
 * as one JSON object per line. The fixture installs a recording audio engine and clears the shared
 * state afterwards, to keep one test out of the next.
 */
#include "support/ScriptRun.h"

#include "EventRecord.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/host/RecordingHost.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

class EventRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>()); }
    // Records are locals of the test bodies, so they have ended by the time the engine, log and
    // director they watched are cleared here.
    void TearDown() override {
        AudioEngine::setInstance(nullptr);
        Log::clear();
        Director::getInstance().reset();
    }
    AudioEngine& audio() { return AudioEngine::getInstance(); }
};

TEST_F(EventRecordTest, RecordingAudioBackendReportsEveryCall) {
    EventRecord record(nullptr, "");
    unsigned int loop = audio().playEffect("mianmo.mp3", true, 1.0f, 0.0f, 1.0f);
    unsigned int once = audio().playEffect("click.mp3", false, 1.0f, 0.0f, 1.0f);
    audio().setEffectsVolume(0.5f);
    audio().stopEffect(loop);
    audio().playBackgroundMusic("bg.mp3", true);

    EXPECT_NE(loop, 0u);
    EXPECT_NE(once, loop);
    auto& recording = dynamic_cast<RecordingAudioEngine&>(audio());
    // The loop was stopped by its id, and click.mp3 was played without looping, so neither counts
    // as a playing loop.
    EXPECT_TRUE(recording.playingLoops().empty());
    EXPECT_TRUE(recording.isBackgroundMusicPlaying());

    const auto& events = record.events();
    ASSERT_EQ(events.size(), 5u);
    // Comparing the dumped text also fixes the key order and the form of the numbers. The id is
    // spliced in because the audio engine chooses it; of the three floats passed to playEffect,
    // only the volume appears in the event.
    EXPECT_EQ(events[0].dump(), R"({"t":0.0,"kind":"sound","operation":"playEffect","file":"mianmo.mp3",)"
                                R"("loop":true,"id":)" +
                                    std::to_string(loop) + R"(,"volume":1.0})");
    EXPECT_EQ(events[1]["loop"], false);
    EXPECT_EQ(events[2]["operation"], "setEffectsVolume");
    EXPECT_EQ(events[2]["volume"], 0.5);
    EXPECT_EQ(events[3]["operation"], "stopEffect");
    EXPECT_EQ(events[3]["id"], loop);
    EXPECT_EQ(events[4]["operation"], "playBackgroundMusic");
}

TEST_F(EventRecordTest, RecordsHostLogAndFilesAsJsonLines) {
    velvira_test::TempFolder folder;
    RecordingHost host;
    // The lookup result below is dereferenced without a check, so the method has to be registered
    // first.
    host.addVoidMethod("HostHelper", "showAdmobJNI", [] {});
    std::string file = folder.file("record.jsonl");
    {
        EventRecord record(&host, file);
        ASSERT_TRUE(record.isWriting());
        host.callStaticVoidMethod(*host.getStaticMethodInfo("HostHelper", "showAdmobJNI", "()V"));
        Log::debug("ADManager", "_isRewardCacheDone = false");
        RenderTexture* picture = RenderTexture::create(2, 2);
        picture->saveToFile(folder.file("photo.png"));
    }
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    // Whole objects are compared, so an extra or missing key fails the test, but unlike a
    // comparison of dumped text the order of the keys does not matter.
    EXPECT_EQ(
        lines[0],
        nlohmann::json({{"t", 0.0}, {"kind", "host"}, {"class", "HostHelper"}, {"method", "showAdmobJNI"}}));
    EXPECT_EQ(
        lines[1],
        nlohmann::json(
            {{"t", 0.0}, {"kind", "log"}, {"tag", "ADManager"}, {"text", "_isRewardCacheDone = false"}}));
    EXPECT_EQ(lines[2], nlohmann::json({{"t", 0.0}, {"kind", "file"}, {"path", folder.file("photo.png")}}));
}

// An ended record leaves the engine as it found it: later sounds and log lines are still taken (and
// A take hands over what came since the one before; past the kept count, events go only to the file.
TEST_F(EventRecordTest, KeepsOnlyTheEventsSinceTheLastTakeAndAtMostItsKeptCount) {
    velvira_test::TempFolder folder;
    const std::string file = folder.file("record.jsonl");
    EventRecord record(nullptr, file);
    Log::debug("x", "first");
    ASSERT_EQ(record.takeEvents().size(), 1u);
    EXPECT_TRUE(record.events().empty());
    // Five more than the record keeps, so the expected number left out is exactly 5.
    const std::size_t past = EventRecord::kMostKeptEvents + 5;
    for (std::size_t i = 0; i < past; ++i)
        Log::debug("x", "again");
    EXPECT_EQ(record.events().size(), EventRecord::kMostKeptEvents);
    EXPECT_EQ(record.eventsLeftOut(), 5u);
    // Taking the events hands over the full kept count and also sets the left-out count back to 0.
    EXPECT_EQ(record.takeEvents().size(), EventRecord::kMostKeptEvents);
    EXPECT_EQ(record.eventsLeftOut(), 0u);
    // The record is still alive here, so its lines must reach the file without waiting for its
    // destructor.
    std::ifstream in(file);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The extra one is the line "first", which was taken from memory before the loop but stays in
    // the file.
    EXPECT_EQ(lines, past + 1) << "the file holds the whole record";
}

// would reach a dead record if it still listened: the sanitizer build catches that), and a record made
// later sees only its own.
TEST_F(EventRecordTest, StopsListeningWhenItEnds) {
    { EventRecord record(nullptr, ""); }
    // The record in the braces above has already been destroyed when this sound plays.
    audio().playEffect("late.mp3", false, 1.0f, 0.0f, 1.0f);
    Log::debug("x", "after the record");
    auto& recording = dynamic_cast<RecordingAudioEngine&>(audio());
    ASSERT_FALSE(recording.calls().empty());
    EXPECT_EQ(recording.calls().back().file, "late.mp3");
    EXPECT_TRUE(Log::contains("x", "after the record"));
    EventRecord later(nullptr, "");
    Log::debug("x", "for the later record");
    // The log still holds "after the record", yet only the line logged after this record began is
    // among its events.
    ASSERT_EQ(later.events().size(), 1u);
    EXPECT_EQ(later.events()[0]["text"], "for the later record");
}

} // namespace
