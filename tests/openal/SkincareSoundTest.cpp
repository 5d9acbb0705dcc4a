// The skin-care room heard through OpenAL's loopback device: each frame renders its 1/60 s of sound.
// The effects are told apart from the music by playing the same script twice, the second time with
// the effects under test replaced by silence of the same length: the mixes differ by exactly those
// effects.
#include "support/ScriptRun.h"
#include "support/SoundAnalysis.h"
#include "support/TempFolder.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using velvira_test::crossingFrequency;
using velvira_test::peak;
using velvira_test::rms;
using velvira_test::ScriptRun;

namespace {

constexpr double kFrame = 1.0 / 60;

// The title with its music, the start button's click, the room, the freckle puff on its second page
// held for 1.5 s and let go, then the sound switched off in the menu.
const char* const kScript = "wait 2\n"
                            "tap @begin2_start\n"
                            "wait 0.8\nwait 3.1\n"
                            "down 384 30\nmove 84 30\nup 84 30\nwait 0.3\n"
                            "down 80 115\nwait 0.15\n"
                            "move 300 560\nwait 1\nmove 301 560\nwait 0.5\nup 301 560\nwait 1\n"
                            "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu5.png\nwait 1\n";

// The built pack, with the named sounds replaced by silence of their length.
void packWithSilent(const fs::path& folder, const std::vector<std::pair<std::string, double>>& silent) {
    for (const auto& entry : fs::directory_iterator(VELVIRA_ASSET_PACK_DIR))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& [file, seconds] : silent) {
        fs::remove(folder / file);
        std::vector<std::uint8_t> bytes = velvira_test::wavBytes({1, 22050, 16, seconds, 440, 0.0});
        std::ofstream(folder / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

// The time of the first sound event with that operation (and file, when given).
double timeOf(const ScriptRun& run, const std::string& operation, const std::string& file = {}) {
    for (const auto& event : run.eventsOf("sound"))
        if (event["operation"] == operation && (file.empty() || event["file"] == file))
            return event["t"];
    ADD_FAILURE() << "no " << operation << " " << file;
    return 0;
}

class SkincareSound : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        velvira_test::ScriptRunOptions options;
        options.hearSound = true;
        heard = new ScriptRun(velvira_test::runScript(kScript, options));
        silentFolder = new velvira_test::TempFolder("silent-pack");
        packWithSilent(silentFolder->path(), {{"fenpu.wav", 0.2}, {"buttonup.wav", 0.12}});
        options.assets = silentFolder->path().string();
        withoutEffects = new ScriptRun(velvira_test::runScript(kScript, options));
    }
    static void TearDownTestSuite() {
        delete heard;
        delete withoutEffects;
        delete silentFolder;
    }
    void SetUp() override {
        ASSERT_EQ(heard->exitStatus, 0) << heard->error;
        ASSERT_EQ(withoutEffects->exitStatus, 0) << withoutEffects->error;
        ASSERT_GT(heard->sound.seconds(), 10.0);
        ASSERT_EQ(heard->sound.samples.size(), withoutEffects->sound.samples.size());
    }
    // What the effects under test added, from `from` to `to` seconds.
    static std::vector<float> effects(double from, double to) {
        return velvira_test::difference(heard->sound.span(from, to), withoutEffects->sound.span(from, to));
    }

    static ScriptRun* heard;
    static ScriptRun* withoutEffects;
    static velvira_test::TempFolder* silentFolder;
};

ScriptRun* SkincareSound::heard = nullptr;
ScriptRun* SkincareSound::withoutEffects = nullptr;
velvira_test::TempFolder* SkincareSound::silentFolder = nullptr;

TEST_F(SkincareSound, TheTitleMusicStartsWithTheTitleOnASilentLogo) {
    const velvira_test::Mix& mix = heard->sound;
    const double start = timeOf(*heard, "playBackgroundMusic", "bg_start.mp3");
    EXPECT_GT(start, 1.4);
    EXPECT_EQ(peak(mix.span(0, start - kFrame)), 0.0f) << "the logo is silent";
    // Its first note, 523.2 Hz, for a quarter of a second at a fifth of full scale.
    std::vector<float> first = mix.span(start + 0.02, start + 0.2);
    EXPECT_NEAR(crossingFrequency(first, mix.rate), 523.2, 5);
    EXPECT_NEAR(velvira_test::toneAmplitude(first, 523.2, mix.rate), 0.2 * 0.707, 0.03);
}

TEST_F(SkincareSound, TheStartButtonClicksAtItsPitchOverTheMusic) {
    const double tap = timeOf(*heard, "playEffect", "buttonup.mp3");
    EXPECT_EQ(peak(effects(0, tap - kFrame)), 0.0f);
    // buttonup glides from 880 Hz to 1320 Hz in 0.12 s at half scale.
    std::vector<float> click = effects(tap + 0.01, tap + 0.1);
    EXPECT_NEAR(crossingFrequency(click, heard->sound.rate), 1100, 40);
    EXPECT_GT(peak(click), 0.5 * 0.707 * 0.8);
    EXPECT_EQ(peak(effects(tap + 0.12 + kFrame, tap + 2)), 0.0f) << "a one-shot";
    EXPECT_GT(rms(withoutEffects->sound.span(tap, tap + 0.12)), 0.05) << "the music goes on under it";
}

TEST_F(SkincareSound, TheFrecklePuffsLoopSoundsFromItsPickUpToItsRelease) {
    const double lifted = timeOf(*heard, "playEffect", "fenpu.wav");
    const double released = timeOf(*heard, "stopEffect");
    ASSERT_GT(released - lifted, 1.4);
    const double tap = timeOf(*heard, "playEffect", "buttonup.mp3");
    EXPECT_EQ(peak(effects(tap + 0.2, lifted - kFrame)), 0.0f) << "nothing before the pick-up";
    // The 0.2 s powder sound (620 Hz down to 420 Hz, at 0.3) over and over, each tenth of a second.
    for (double t = lifted + kFrame; t + 0.1 < released - kFrame; t += 0.1)
        EXPECT_GT(rms(effects(t, t + 0.1)), 0.05) << "at " << t;
    std::vector<float> cycles = effects(lifted + kFrame, lifted + kFrame + 1.0);
    EXPECT_NEAR(crossingFrequency(cycles, heard->sound.rate), 520, 30);
    EXPECT_LT(peak(cycles), 0.3f);
    EXPECT_GT(rms(withoutEffects->sound.span(lifted, released)), 0.03) << "the room's music under it";
    EXPECT_EQ(peak(effects(released + kFrame, released + 1)), 0.0f) << "silent after the release";
}

TEST_F(SkincareSound, SoundOffIsExactSilence) {
    const double off = timeOf(*heard, "setEffectsVolume");
    EXPECT_GT(rms(heard->sound.span(off - 0.5, off - kFrame)), 0.03) << "the music before";
    std::vector<float> after = heard->sound.span(off + kFrame, heard->sound.seconds());
    ASSERT_GT(after.size(), 40000u);
    EXPECT_EQ(peak(after), 0.0f);
}

} // namespace
