// The pack's sounds read from a zip of it, as on the phone: decoded from the archive's bytes.
#include "engine/assets/FileUtils.h"
#include "openal/LoopbackAudio.h"
#include "support/ZipWriter.h"

namespace {

using PackArchiveSound = LoopbackAudio;

TEST_F(PackArchiveSound, PlaysEffectsAndMusicFromAZipOfThePack) {
    velvira_test::TempFolder folder("audio-zip");
    const std::string archive = folder.file("pack.zip");
    velvira_test::ZipWriter zip(archive);
    zip.addFolder(VELVIRA_ASSET_PACK_DIR, "assets/pack/");
    ASSERT_TRUE(zip.finish());
    std::string error;
    ASSERT_TRUE(engine::FileUtils::getInstance().setAssetArchive(archive, "assets/pack", error)) << error;
    // The start button's click, 880 Hz up to 1320 Hz.
    audio->playEffect("buttonup.mp3", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NEAR(velvira_test::crossingFrequency(frames(6), kRate), 1100, 60);
    frames(3); // the rest of its 0.12 s
    // The title music, streamed: its first note is 523.2 Hz.
    audio->playBackgroundMusic("bg_start.mp3", true);
    std::vector<float> music = frames(12);
    EXPECT_NEAR(velvira_test::crossingFrequency(music, kRate), 523.2, 5);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(warned("buttonup", ""));
    EXPECT_FALSE(warned("bg_start", ""));
}

} // namespace
