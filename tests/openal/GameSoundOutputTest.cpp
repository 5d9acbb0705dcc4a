/*
 * Checks which audio engine installGameSoundOutput makes the current one, and what it logs on the
 * way. The tests set the capture variable as they need it, install, then look at the engine's
 * class and the log lines.
 */
#include "engine/openal/GameSoundOutput.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/openal/OpenAlAudioEngine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class GameSoundOutput : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::clear(); }
    void TearDown() override {
        // The variable and the installed engine belong to the process, so a capture path left set
        // would steer the next test's install.
        unsetenv(engine::kSoundCaptureVariable);
        engine::AudioEngine::setInstance(nullptr);
        engine::Log::clear();
    }
    static bool installed(const std::type_info& type) {
        const engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        // On a reference to a polymorphic object typeid gives the object's own class, so a class
        // derived from the asked one does not match.
        return typeid(audio) == type;
    }
};

TEST_F(GameSoundOutput, ACaptureRendersEachFramesSoundIntoItsFile) {
    velvira_test::TempFolder folder("capture");
    const std::string file = folder.file("heard.wav");
    setenv(engine::kSoundCaptureVariable, file.c_str(), 1);
    engine::installGameSoundOutput(false);
    ASSERT_TRUE(installed(typeid(engine::OpenAlAudioEngine)));
    for (int i = 0; i < 3; ++i)
        engine::AudioEngine::getInstance().update(1.0f / 60.0f);
    // 48000 / 60 = 800 frames an update, four bytes each, after a 44-byte header: 44 + 9600 =
    // 9644. The engine is still installed here, so its output must have reached the file already.
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 3 * 800 * 4) << "800 stereo 16-bit frames a frame";
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(GameSoundOutput, ACaptureThatCannotBeWrittenIsWarnedAboutAndTheGameIsSilent) {
    setenv(engine::kSoundCaptureVariable, "/nonexistent-folder/heard.wav", 1);
    engine::installGameSoundOutput(true);
    EXPECT_TRUE(installed(typeid(engine::RecordingAudioEngine)));
    EXPECT_TRUE(engine::Log::contains("audio", "no sound (cannot write the sound capture "
                                               "\"/nonexistent-folder/heard.wav\"): the game is silent"));
}

TEST_F(GameSoundOutput, WithoutADeviceOrACaptureTheGameIsSilentWithoutAWord) {
    engine::installGameSoundOutput(false);
    EXPECT_TRUE(installed(typeid(engine::RecordingAudioEngine)));
    EXPECT_TRUE(engine::Log::lines().empty());
}

} // namespace
