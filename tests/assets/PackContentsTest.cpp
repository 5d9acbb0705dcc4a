/*
 * Checks the finished asset pack against the manifests and files it was made from. The BuiltPack
 * tests point the engine's file look-up at the pack, walk through the checked-in manifests and
 * open each entry under its manifest name, while copied files are compared byte for byte. A last
 * test builds a small pack of its own in a temporary folder.
 */
#include "CheckedInSources.h"
#include "assets/generator/Manifest.h"
#include "assets/generator/ToneWriter.h"
#include "engine/assets/FileUtils.h"
#include "engine/image/PngCodec.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A file that can't be opened reads as empty, so a missing copy differs from any source with
// content.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number by starting at its last byte. The bytes 22 56 00 00 (hex) give
// 0x5622 = 22050. Bounds aren't checked, so the caller must know that at + count bytes exist.
std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | b[at + i];
    return value;
}

// The asset root belongs to a shared FileUtils instance, so it is saved before each test and put
// back after it; otherwise later tests in the same process would search this pack.
class BuiltPack : public ::testing::Test {
  protected:
    void SetUp() override {
        _previousRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    }
    void TearDown() override { engine::FileUtils::getInstance().setAssetRoot(_previousRoot); }

  private:
    std::string _previousRoot;
};

} // namespace

// Found by the name the game uses, through the engine's own look-up.
TEST_F(BuiltPack, EveryPictureHasItsDeclaredSize) {
    // Counted so that the test can't pass by finding no manifests or no pictures at all.
    int checked = 0;
    for (const auto& file : checkedIn("manifest", ".json")) {
        for (const auto& picture : assetgen::loadManifest(file).pictures) {
            std::string path = engine::FileUtils::getInstance().fullPathForFilename(picture.name);
            ASSERT_FALSE(path.empty()) << picture.name << " of " << file.filename();
            // Decoded as PNG whatever the name says, since a picture named .jpg is stored as .png.
            engine::DecodedPicture decoded = engine::decodePng(bytesOf(path));
            ASSERT_TRUE(decoded.error.empty()) << picture.name << ": " << decoded.error;
            EXPECT_EQ(decoded.width, picture.width) << picture.name;
            EXPECT_EQ(decoded.height, picture.height) << picture.name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(BuiltPack, EverySoundIsAWavOfItsDeclaredLength) {
    int checked = 0;
    for (const auto& file : checkedIn("manifest", ".json")) {
        for (const auto& sound : assetgen::loadManifest(file).sounds) {
            std::string path = engine::FileUtils::getInstance().fullPathForFilename(sound.name);
            ASSERT_FALSE(path.empty()) << sound.name << " of " << file.filename();
            EXPECT_EQ(std::filesystem::path(path).extension(), ".wav");
            std::vector<std::uint8_t> wav = bytesOf(path);
            // The header reads below go up to byte 43, so a shorter file must stop the test here.
            ASSERT_GE(wav.size(), 44u);
            EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
            EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
            // The RIFF size leaves out the tag and the size field itself, 8 bytes.
            EXPECT_EQ(little(wav, 4, 4), wav.size() - 8);
            EXPECT_EQ(little(wav, 22, 2), 1u); // mono
            EXPECT_EQ(little(wav, 24, 4), static_cast<std::uint32_t>(assetgen::kToneSampleRate));
            EXPECT_EQ(little(wav, 34, 2), 16u); // bits
            // Two bytes a sample: 4410 bytes are 2205 samples, or 0.1 s at 22050 a second. The
            // length may be off by one sample through rounding.
            double seconds = little(wav, 40, 4) / 2.0 / assetgen::kToneSampleRate;
            EXPECT_NEAR(seconds, sound.duration, 1.0 / assetgen::kToneSampleRate) << sound.name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(BuiltPack, CheckedInFilesAreCopiedUnchanged) {
    // Nothing is built here, so the output folder can be empty; only the list of copies is used.
    auto options = checkedInPack({});
    for (const auto& file : options.copies)
        EXPECT_EQ(bytesOf(std::filesystem::path(VELVIRA_ASSET_PACK_DIR) / file.filename()), bytesOf(file))
            << file.filename();
}

TEST(PackBuilder, CopiesFilesBesideTheDrawnOnes) {
    velvira_test::TempFolder sources, out;
    auto manifest = sources.write(
        "room.json", R"({"pictures": [{"file": "a.jpg", "size": [3, 2], "background": "#ff0000"}],
                                                  "sounds": [{"name": "b.mp3", "frequency": 440, "duration": 0.01}]})");
    auto layout = sources.write("room_UI.json", R"({"node": "root"})");
    auto particles = sources.write("glow.plist", "<plist version=\"1.0\"><dict/></plist>");
    assetgen::PackSummary summary = assetgen::buildPack({out.path(), "", {manifest}, {layout, particles}});
    EXPECT_EQ(summary.pictures, 1);
    EXPECT_EQ(summary.sounds, 1);
    EXPECT_EQ(summary.copies, 2);
    EXPECT_TRUE(std::filesystem::exists(out.path() / "a.png")); // a named ".jpg" is stored as ".png"
    EXPECT_TRUE(std::filesystem::exists(out.path() / "b.wav"));
    EXPECT_EQ(bytesOf(out.path() / "room_UI.json"), bytesOf(layout));
    EXPECT_EQ(bytesOf(out.path() / "glow.plist"), bytesOf(particles));
}
