/*
 * Checks the SDL audio backend by playing short sounds and asking SDL_mixer itself what its
 * channels do. Each test gets a newly opened engine, an empty log and the built pack as asset
 * root, and the fixture puts the shared state back afterwards. Playing an effect returns an id,
 * which the engine maps to a mixer channel; most checks go from the id to the channel and from
 * there to the mixer. Sounds that must still be playing when they are checked are started as
 * loops, so no test depends on a sound's length.
 */
#include "engine/sdl/SdlAudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// The SDL backend on SDL's dummy audio driver (no sound card needed), reading the built pack.
class SdlAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the engine is opened, since SDL picks its audio driver when audio
        // starts. The last argument replaces a value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // FileUtils is shared by the whole process, so the root is kept here and put back in
        // TearDown.
        _previousRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        engine::Log::clear();
        std::string whyNot;
        audio = engine::SdlAudioEngine::open(whyNot);
        // A fatal failure in SetUp skips the test body, so the tests can use the engine without
        // checking it. TearDown still runs.
        ASSERT_NE(audio, nullptr) << whyNot;
    }
    void TearDown() override {
        // The engine goes first, while the asset root and the log it was working with are still in
        // place.
        audio.reset();
        engine::Log::clear();
        engine::FileUtils::getInstance().setAssetRoot(_previousRoot);
        engine::Director::getInstance().reset();
    }

    // Looks for part of a line and counts warnings only. The log is cleared in SetUp, so a match
    // comes from the current test.
    bool warned(const std::string& text) const {
        for (const engine::LogLine& line : engine::Log::lines())
            if (line.level == engine::LogLevel::Warning && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<engine::SdlAudioEngine> audio;

  private:
    std::string _previousRoot;
};

} // namespace

TEST_F(SdlAudio, PlaysThePacksToneUnderTheGamesName) {
    unsigned int id = audio->playEffect("buttonup.mp3", true, 1.0f, 0.0f, 1.0f);
    int channel = audio->channelOf(id);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_FALSE(warned("buttonup"));
}

// A file that cannot be found still takes an id of its own, and playing the same file twice gives
// two ids, so five calls make five different ones.
TEST_F(SdlAudio, EffectIdsAreUniqueAndNonZeroEvenForMissingFiles) {
    std::set<unsigned int> ids;
    for (const char* file : {"jump.mp3", "jump.mp3", "nosuch.mp3", "buttonup.mp3", "nosuch.mp3"}) {
        unsigned int id = audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
        EXPECT_NE(id, 0u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 5u);
}

TEST_F(SdlAudio, StopByIdStopsOnlyThatEffect) {
    unsigned int first = audio->playEffect("jump.mp3", true, 1.0f, 0.0f, 1.0f);
    unsigned int second = audio->playEffect("buttonup.mp3", true, 1.0f, 0.0f, 1.0f);
    int firstChannel = audio->channelOf(first);
    int secondChannel = audio->channelOf(second);
    ASSERT_NE(firstChannel, secondChannel);
    audio->stopEffect(first);
    EXPECT_FALSE(Mix_Playing(firstChannel));
    EXPECT_TRUE(Mix_Playing(secondChannel));
    // A stopped id no longer has a channel, which is reported as -1.
    EXPECT_EQ(audio->channelOf(first), -1);
}

// A one-shot that ended gave its channel away: stopping it late must not cut the new sound.
TEST_F(SdlAudio, StoppingAnEndedEffectSparesTheNextOnItsChannel) {
    unsigned int ended = audio->playEffect("jump.mp3", false, 1.0f, 0.0f, 1.0f);
    int channel = audio->channelOf(ended);
    ASSERT_GE(channel, 0);
    Mix_HaltChannel(channel); // as if it had played to its end
    unsigned int next = audio->playEffect("buttonup.mp3", true, 1.0f, 0.0f, 1.0f);
    // The case is only tested if the new sound really took the freed channel, so anything else
    // ends the test here.
    ASSERT_EQ(audio->channelOf(next), channel);
    audio->stopEffect(ended);
    EXPECT_TRUE(Mix_Playing(channel));
}

TEST_F(SdlAudio, LoopsAreTrackedUntilStopped) {
    unsigned int loopA = audio->playEffect("jump.mp3", true, 1.0f, 0.0f, 1.0f);
    audio->playEffect("buttonup.mp3", false, 1.0f, 0.0f, 1.0f);
    unsigned int loopB = audio->playEffect("buttonup.mp3", true, 1.0f, 0.0f, 1.0f);
    // The one-shot started between the two loops is left out, and the loops are listed in the
    // order they were started.
    EXPECT_EQ(audio->playingLoops(), (std::vector<unsigned int>{loopA, loopB}));
    audio->stopEffect(loopA);
    EXPECT_EQ(audio->playingLoops(), (std::vector<unsigned int>{loopB}));
    audio->stopAllEffects();
    EXPECT_TRUE(audio->playingLoops().empty());
    // With -1 the mixer counts all playing channels, so the one-shot must have been stopped as
    // well.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudio, VolumesAreClampedAndReachTheMixer) {
    struct Case {
        float asked, kept;
        int mixer;
    };
    unsigned int id = audio->playEffect("jump.mp3", true, 1.0f, 0.0f, 0.5f);
    int channel = audio->channelOf(id);
    // The mixer's full volume is 128. Asking for 1.5 keeps 1.0 and sets 128, and 0.5 sets 64. The
    // effect was started before these changes, so they have to reach a channel that is already
    // playing.
    for (Case c : {Case{1.5f, 1.0f, 128}, Case{-0.2f, 0.0f, 0}, Case{0.5f, 0.5f, 64}}) {
        audio->setBackgroundMusicVolume(c.asked);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept);
        // A volume of -1 asks the mixer for its value without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        audio->setEffectsVolume(c.asked);
        EXPECT_EQ(audio->getEffectsVolume(), c.kept);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixer / 2) << "the effect's gain of 0.5 applies too";
    }
}

TEST_F(SdlAudio, PauseAndResumeAllEffects) {
    unsigned int id = audio->playEffect("jump.mp3", true, 1.0f, 0.0f, 1.0f);
    SDL_Delay(5); // the mixer marks a pause with the tick count, and tick 0 reads as not paused
    audio->pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(audio->channelOf(id)));
    audio->resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(audio->channelOf(id)));
}

// Follows one piece of music through pause, resume and stop, the pause being read from the mixer.
TEST_F(SdlAudio, MusicLoopsUntilStopped) {
    audio->playBackgroundMusic("jump.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio->resumeBackgroundMusic();
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudio, MissingFilesAreWarnedAboutByNameAndStillRecorded) {
    audio->preloadEffect("ghost.mp3");
    unsigned int id = audio->playEffect("ghost.mp3", true, 1.0f, 0.0f, 1.0f);
    audio->playBackgroundMusic("nomusic.mp3", true);
    EXPECT_TRUE(warned("\"ghost.mp3\""));
    EXPECT_TRUE(warned("\"nomusic.mp3\""));
    EXPECT_EQ(audio->channelOf(id), -1);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->stopEffect(id); // no channel: nothing to halt, no crash
    // One record for each call made above: the preload, the effect, the music and the stop. The
    // effect is therefore entry 1 and the stop entry 3.
    ASSERT_EQ(audio->calls().size(), 4u);
    EXPECT_EQ(audio->calls()[1].operation, "playEffect");
    EXPECT_EQ(audio->calls()[1].file, "ghost.mp3");
    EXPECT_EQ(audio->calls()[1].id, id);
    EXPECT_EQ(audio->calls()[3].operation, "stopEffect");
}

// From a zip of the pack, as on the phone: the sounds are decoded from the archive's bytes.
TEST_F(SdlAudio, PlaysEffectsAndMusicFromAZipOfThePack) {
    velvira_test::TempFolder folder("audio-zip");
    const std::string archive = folder.file("pack.zip");
    velvira_test::ZipWriter zip(archive);
    zip.addFolder(VELVIRA_ASSET_PACK_DIR, "assets/pack/");
    // The archive has to be finished before it is opened for reading, because a zip's directory is
    // written at its end.
    ASSERT_TRUE(zip.finish());
    std::string error;
    ASSERT_TRUE(engine::FileUtils::getInstance().setAssetArchive(archive, "assets/pack", error)) << error;
    const int channel = audio->channelOf(audio->playEffect("buttonup.mp3", true, 1.0f, 0.0f, 1.0f));
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    audio->playBackgroundMusic("jump.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(warned("buttonup"));
    EXPECT_FALSE(warned("jump"));
}
