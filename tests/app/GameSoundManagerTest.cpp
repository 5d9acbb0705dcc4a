/*
 * Checks how the sound manager turns the game's requests into audio engine calls, and how it keeps
 * its list of started loop effects. SetUp installs a recording Backend as the audio engine; the
 * manager under test calls it, and the tests compare the recorded calls and the list as plain
 * strings. The backend numbers effects from 1 in the order they are played, so the ids in those
 * strings also tell which requests reached it. Several tests clear the recorded calls midway,
 * which does not restart the numbering.
 */
#include "app/GameSoundManager.h"

#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Also keeps what the recorder leaves out: pitch, pan and gain of each effect.
class Backend : public RecordingAudioEngine {
  public:
    // Notes the three values the base class does not keep, then passes everything on, so that the
    // call list and the effect ids still come from the recorder.
    unsigned int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        lastPitch = pitch;
        lastPan = pan;
        lastGain = gain;
        return RecordingAudioEngine::playEffect(file, loop, pitch, pan, gain);
    }
    // Starts at -1, which none of the tests expects, so a pan of 0 can be told from an effect that
    // was never played.
    float lastPitch = -1, lastPan = -1, lastGain = -1;
};

// A manager of its own per test, so that no test sees or leaves the process-wide list.
class FreshSoundManager : public GameSoundManager {
  public:
    // Counts the writes and then does the real work. The count rises only if the manager changes
    // its flag through this virtual setter and not by writing the field directly.
    void setIsPauseSound(bool paused) override {
        ++pauseWrites;
        GameSoundManager::setIsPauseSound(paused);
    }
    int pauseWrites = 0;
};

class GameSoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto owned = std::make_unique<Backend>();
        // The audio engine takes over ownership in the next line, so the plain pointer is kept for
        // the checks. It is valid until TearDown removes the instance.
        backend = owned.get();
        AudioEngine::setInstance(std::move(owned));
    }
    void TearDown() override { AudioEngine::setInstance(nullptr); }

    // Writes the recorded calls as one string, each ended by "; ". A file name and " loop" are
    // added where they apply, and an id only for stopEffect, so stopping the second effect reads
    // "stopEffect 2; ".
    std::string operations() const {
        std::string out;
        for (const SoundCall& call : backend->calls()) {
            out += call.operation;
            if (!call.file.empty())
                out += " " + call.file + (call.loop ? " loop" : "");
            // Appended piece by piece: GCC 12 at -O3 sees a false -Wrestrict overlap in
            // `" " + std::to_string(...)`.
            if (call.operation == "stopEffect")
                out.append(" ").append(std::to_string(call.id));
            out += "; ";
        }
        return out;
    }
    // The manager's list as "name#id " per entry, in list order, such as "a.mp3#1 c.mp3#3 ".
    std::string listed() const {
        std::string out;
        for (const LOOP_EFFECT& e : sound.getLoopEffects())
            out += e.name + "#" + std::to_string(e.soundId) + " ";
        return out;
    }

    Backend* backend = nullptr;
    // Built anew with each test's fixture, so the list and the pause flag start out empty and
    // false.
    FreshSoundManager sound;
};

} // namespace

TEST_F(GameSoundManagerTest, OneInstanceForTheWholeProcess) {
    GameSoundManager* manager = GameSoundManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(GameSoundManager::getInstance(), manager);
    EXPECT_FALSE(sound.getIsPauseSound());
    EXPECT_TRUE(sound.getLoopEffects().empty());
}

TEST_F(GameSoundManagerTest, MusicLoopsAndEffectsPlayOnceAtNormalPitchPanAndGain) {
    sound.playBgSound("bg_start.mp3");
    sound.playEffect("buttonup.mp3");
    EXPECT_EQ(operations(), "playBackgroundMusic bg_start.mp3 loop; playEffect buttonup.mp3; ");
    EXPECT_EQ(backend->lastPitch, 1.0f);
    EXPECT_EQ(backend->lastPan, 0.0f);
    EXPECT_EQ(backend->lastGain, 1.0f);
    // Effects played once are not listed; only playLoopEffect adds entries.
    EXPECT_TRUE(sound.getLoopEffects().empty());
}

TEST_F(GameSoundManagerTest, ALoopingEffectStartsOnceAndIsListed) {
    sound.playLoopEffect("mianmo.mp3", true);
    // The name is already listed, so this neither plays nor adds anything: the next effect gets id
    // 2, not 3.
    sound.playLoopEffect("mianmo.mp3", true);
    // The flag only decides whether the sound repeats; an effect started with false is listed all
    // the same.
    sound.playLoopEffect("penshui.mp3", false);
    EXPECT_EQ(operations(), "playEffect mianmo.mp3 loop; playEffect penshui.mp3; ");
    EXPECT_EQ(listed(), "mianmo.mp3#1 penshui.mp3#2 ");
    EXPECT_EQ(backend->lastPitch, 1.0f);
    EXPECT_EQ(backend->lastPan, 0.0f);
    EXPECT_EQ(backend->lastGain, 1.0f);
}

TEST_F(GameSoundManagerTest, WhilePausedNothingNewIsHeardOrListed) {
    sound.pauseSound();
    // Removes the pause call itself, so an empty string below means that none of the three
    // requests got through.
    backend->clearCalls();
    sound.playBgSound("bg_makeup.mp3");
    sound.playEffect("buttonup.mp3");
    sound.playLoopEffect("mianmo.mp3", true);
    EXPECT_EQ(operations(), "");
    EXPECT_TRUE(sound.getLoopEffects().empty());

    sound.resumeSound();
    sound.playLoopEffect("mianmo.mp3", true);
    // Id 1 shows that the requests made while paused used up no number, and they are not made up
    // for after resuming.
    EXPECT_EQ(listed(), "mianmo.mp3#1 ");
}

TEST_F(GameSoundManagerTest, StopAllAllLeavesTheListSoALaterStartIsIgnored) {
    sound.playLoopEffect("mianmo.mp3", true);
    sound.playEffect("buttonup.mp3");
    // Silences the effects but does not touch the list, so the manager still takes mianmo.mp3 for
    // started and ignores the next start. It has to be stopped by name before it can play again.
    sound.stopAllAllEffect();
    EXPECT_EQ(listed(), "mianmo.mp3#1 ");
    backend->clearCalls();

    sound.playLoopEffect("mianmo.mp3", true);
    EXPECT_EQ(operations(), "");

    sound.stopLoopEffect("mianmo.mp3");
    sound.playLoopEffect("mianmo.mp3", true);
    EXPECT_EQ(operations(), "stopEffect 1; playEffect mianmo.mp3 loop; ");
    // The new start gets id 3 because the loop had 1 and the button sound took 2.
    EXPECT_EQ(listed(), "mianmo.mp3#3 ");
}

TEST_F(GameSoundManagerTest, StopByNameTakesOutThatEntryAndKeepsTheOrder) {
    sound.playLoopEffect("a.mp3", true);
    sound.playLoopEffect("b.mp3", true);
    sound.playLoopEffect("c.mp3", true);
    backend->clearCalls();

    sound.stopLoopEffect("b.mp3");
    sound.stopLoopEffect("b.mp3");   // no longer listed
    sound.stopLoopEffect("B.mp3");   // names compare exactly
    sound.stopLoopEffect("nothing"); // never listed
    // Of the four requests only the first matches an entry, so the backend sees a single stop,
    // with the id that was stored for b.mp3.
    EXPECT_EQ(operations(), "stopEffect 2; ");
    EXPECT_EQ(listed(), "a.mp3#1 c.mp3#3 ");
}

TEST_F(GameSoundManagerTest, StopAllStopsTheListedEffectsInOrderAndEmptiesTheList) {
    sound.playLoopEffect("a.mp3", true);
    sound.playEffect("once.mp3");
    sound.playLoopEffect("b.mp3", true);
    backend->clearCalls();

    sound.stopAllEffect();
    // Ids 1 and 3 are the listed loops. The unlisted once.mp3 holds id 2 and is left to play out,
    // unlike with stopAllAllEffect().
    EXPECT_EQ(operations(), "stopEffect 1; stopEffect 3; ");
    EXPECT_TRUE(sound.getLoopEffects().empty());
    EXPECT_EQ(backend->playingLoops().size(), 0u);
}

TEST_F(GameSoundManagerTest, TheListKeepsItsOwnCopyOfTheName) {
    {
        std::string name = "tiedongxi.mp3";
        sound.playLoopEffect(name.c_str(), true);
        // Overwrites the text that was passed in, and the string itself is gone after the brace. A
        // list that kept the pointer could not show the old name below.
        name.assign("overwritten....");
    }
    EXPECT_EQ(listed(), "tiedongxi.mp3#1 ");
    sound.stopLoopEffect("tiedongxi.mp3");
    EXPECT_TRUE(sound.getLoopEffects().empty());
}

TEST_F(GameSoundManagerTest, PauseAndResumeGoThroughTheFlagSetter) {
    sound.pauseSound();
    EXPECT_TRUE(sound.getIsPauseSound());
    sound.resumeSound();
    EXPECT_FALSE(sound.getIsPauseSound());
    // One write for the pause and one for the resume.
    EXPECT_EQ(sound.pauseWrites, 2);
    EXPECT_EQ(operations(), "pauseBackgroundMusic; resumeBackgroundMusic; ");
}

TEST_F(GameSoundManagerTest, BackgroundPausesEverythingForegroundResumesOnlyMusic) {
    struct Case {
        bool paused;
        std::string afterForeground;
    } cases[] = {
        {false, "pauseBackgroundMusic; pauseAllEffects; resumeBackgroundMusic; "},
        {true, "pauseBackgroundMusic; pauseAllEffects; "},
    };
    for (const Case& c : cases) {
        // Sets the flag without going through pauseSound(), so the music is not touched here; the
        // calls are cleared next to leave just those of the two app events.
        sound.setIsPauseSound(c.paused);
        backend->clearCalls();
        sound.DidEnterBackground();
        sound.WillEnterForeground();
        // Going to the background pauses music and effects whatever the flag says. Coming back
        // resumes the music only if the player had not paused the sound, and in neither case
        // resumes the effects.
        EXPECT_EQ(operations(), c.afterForeground) << c.paused;
    }
}

TEST_F(GameSoundManagerTest, NullFileNamesAreIgnored) {
    sound.playBgSound(nullptr);
    sound.playEffect(nullptr);
    sound.playLoopEffect(nullptr, true);
    // Nothing is listed at this point, so this checks that the null name itself is turned away
    // without a stop being sent.
    sound.stopLoopEffect(nullptr);
    EXPECT_EQ(operations(), "");
    EXPECT_TRUE(sound.getLoopEffects().empty());
}
