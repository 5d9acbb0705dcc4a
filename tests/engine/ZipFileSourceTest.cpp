// Assets read straight from a zip archive, as from the phone's application package: entries stored or
// deflated under a folder of the archive, found by the game's names, damage said with the entry's name.
#include "support/TempFolder.h"
#include "support/ZipWriter.h"
#include "tests/engine/EngineTestSupport.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;
using velvira_test::ZipEntryMethod;
using velvira_test::ZipWriter;

namespace {
const std::string kLayout = "{\"layout\": \"the skin-care room, laid out in a long enough text\"}";
const std::string kSound = "RIFF....WAVEfmt ";

class ZipFileSourceTest : public enginetest::EngineTest {
  protected:
    velvira_test::TempFolder folder{"zip"};
    std::string package = folder.file("app.apk");
    FileUtils& files() { return FileUtils::getInstance(); }

    void writePackage() {
        ZipWriter zip(package);
        zip.add("AndroidManifest.xml", "<manifest/>");
        zip.add("assets/pack/ui/room.json", kLayout, ZipEntryMethod::Deflated);
        zip.add("assets/pack/sound/tap.wav", kSound, ZipEntryMethod::Stored);
        ASSERT_TRUE(zip.finish());
    }
    void useArchive(const std::string& inside) {
        std::string error;
        ASSERT_TRUE(files().setAssetArchive(package, inside, error)) << error;
    }
    std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};
} // namespace

TEST_F(ZipFileSourceTest, StoredAndDeflatedEntriesAreReadUnderThePacksFolder) {
    writePackage();
    useArchive("assets/pack/");
    EXPECT_EQ(files().fullPathForFilename("ui/room.json"), "assets/pack/ui/room.json");
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("ui/room.json")), kLayout);
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("sound/tap.wav")), kSound);
    // The same stand-ins as in a folder: a ".wav" for an ".mp3", a ".json" layout for a ".csb".
    EXPECT_EQ(files().fullPathForFilename("sound/tap.mp3"), "assets/pack/sound/tap.wav");
    EXPECT_EQ(files().fullPathForFilename("ui/room.csb"), "assets/pack/ui/room.json");
    // Only what lies under the pack's folder, and no folder is a file.
    EXPECT_EQ(files().fullPathForFilename("AndroidManifest.xml"), "");
    EXPECT_EQ(files().fullPathForFilename("ui"), "");
    EXPECT_EQ(files().fullPathForFilename("ui/none.png"), "");
    EXPECT_TRUE(files().getDataFromFile("assets/pack/ui/none.png").empty());
}

TEST_F(ZipFileSourceTest, TheArchivesTopServesAsTheFolder) {
    writePackage();
    useArchive("");
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("AndroidManifest.xml")), "<manifest/>");
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("assets/pack/ui/room.json")), kLayout);
}

// An absolute full path is read from the disk; as an asset name it is refused, as it is without an archive.
TEST_F(ZipFileSourceTest, AbsolutePathsStillNameFilesOfTheFileSystem) {
    writePackage();
    useArchive("assets/pack");
    const std::string outside = folder.write("outside.txt", "on the disk").string();
    EXPECT_EQ(files().fullPathForFilename(outside), "");
    EXPECT_EQ(files().getStringFromFile(outside), "on the disk");
}

TEST_F(ZipFileSourceTest, ADamagedEntryIsSaidWithItsNameAndReadsAsEmpty) {
    writePackage();
    // One byte of the stored sound changed: its checksum no longer matches.
    std::string bytes = bytesOf(package);
    const std::size_t at = bytes.find(kSound);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] ^= 0x20;
    std::ofstream(package, std::ios::binary | std::ios::trunc) << bytes;
    useArchive("assets/pack");
    Log::clear();
    EXPECT_TRUE(files().getDataFromFile(files().fullPathForFilename("sound/tap.wav")).empty());
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().text,
              "the entry \"assets/pack/sound/tap.wav\" of \"" + package + "\" is damaged: CRC error");
    // The other entries are still read.
    EXPECT_EQ(files().getStringFromFile(files().fullPathForFilename("ui/room.json")), kLayout);
}

TEST_F(ZipFileSourceTest, WhatIsNoZipArchiveIsRefusedAndTheFolderKept) {
    const std::string previous = files().getAssetRoot();
    for (const std::string& content : {std::string("not a zip archive at all"), std::string()}) {
        std::ofstream(package, std::ios::binary | std::ios::trunc) << content;
        std::string error;
        EXPECT_FALSE(files().setAssetArchive(package, "assets/pack", error));
        EXPECT_EQ(error.rfind("cannot open the archive \"" + package + "\": ", 0), 0u) << error;
        EXPECT_EQ(files().getAssetRoot(), previous);
    }
    std::string error;
    EXPECT_FALSE(files().setAssetArchive(folder.file("missing.apk"), "", error));
    EXPECT_NE(error.find("missing.apk"), std::string::npos) << error;
}

TEST_F(ZipFileSourceTest, ACutArchiveIsRefused) {
    writePackage();
    const std::string bytes = bytesOf(package);
    std::ofstream(package, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    std::string error;
    EXPECT_FALSE(files().setAssetArchive(package, "assets/pack", error));
    EXPECT_NE(error.find(package), std::string::npos) << error;
}
