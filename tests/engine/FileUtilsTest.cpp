// Finding assets by the names the game uses, with stand-in extensions of the same kind.
#include "support/TempFolder.h"
#include "tests/engine/EngineTestSupport.h"

#include "engine/assets/FileUtils.h"

#include <fstream>

using namespace engine;

namespace {
class FileUtilsTest : public enginetest::EngineTest {
  protected:
    velvira_test::TempFolder folder{"files"};
    FileUtils& files() { return FileUtils::getInstance(); }
    void SetUp() override {
        EngineTest::SetUp();
        files().setAssetRoot(folder.path().string());
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.file(name)) << text;
    }
};
} // namespace

TEST_F(FileUtilsTest, ANameIsLookedUpUnderTheAssetFolder) {
    write("ui/button.png", "x");
    EXPECT_EQ(files().fullPathForFilename("ui/button.png"), folder.file("ui/button.png"));
    EXPECT_TRUE(files().isFileExist("ui/button.png"));
    EXPECT_EQ(files().fullPathForFilename("ui/none.png"), "");
    EXPECT_EQ(files().fullPathForFilename(""), "");
    // A folder is not a file.
    EXPECT_EQ(files().fullPathForFilename("ui"), "");
}

TEST_F(FileUtilsTest, AnAbsolutePathIsTakenAsItIs) {
    write("abs.txt", "hello");
    std::string full = folder.file("abs.txt");
    files().setAssetRoot("/nonexistent");
    EXPECT_EQ(files().fullPathForFilename(full), full);
    EXPECT_EQ(files().getStringFromFile(full), "hello");
}

TEST_F(FileUtilsTest, AMissingFileMayBeStoodInForByOneOfTheSameKind) {
    write("sound/click.wav", "RIFF");
    write("layout/room.json", "{}");
    EXPECT_EQ(files().fullPathForFilename("sound/click.mp3"), folder.file("sound/click.wav"));
    EXPECT_EQ(files().fullPathForFilename("layout/room.csb"), folder.file("layout/room.json"));
    // No stand-in across kinds.
    write("pic.json", "{}");
    EXPECT_EQ(files().fullPathForFilename("pic.png"), "");
    // The name as written wins over a stand-in.
    write("sound/both.mp3", "ID3");
    write("sound/both.wav", "RIFF");
    EXPECT_EQ(files().fullPathForFilename("sound/both.mp3"), folder.file("sound/both.mp3"));
}

TEST_F(FileUtilsTest, DataAndTextAreReadWhole) {
    std::string bytes("a\0b\n", 4);
    std::ofstream(folder.file("bin"), std::ios::binary) << bytes;
    auto data = files().getDataFromFile(folder.file("bin"));
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(data[1], 0);
    EXPECT_EQ(files().getStringFromFile(folder.file("bin")), bytes);
    EXPECT_TRUE(files().getDataFromFile(folder.file("missing")).empty());
}

// A file past the size limit is refused before it is read, with a warning naming it.
TEST_F(FileUtilsTest, AnAssetLargerThanTheLimitIsNotRead) {
    write("huge.json", "{}");
    std::filesystem::resize_file(folder.file("huge.json"), FileUtils::kMaxAssetFileBytes + 1); // sparse
    write("fits.json", "{}");
    EXPECT_TRUE(files().getDataFromFile(folder.file("huge.json")).empty());
    EXPECT_TRUE(files().getStringFromFile(folder.file("huge.json")).empty());
    EXPECT_TRUE(
        Log::contains("files", "asset \"" + folder.file("huge.json") +
                                   "\" is 67108865 bytes, larger than the limit of 67108864: not read"));
    EXPECT_EQ(files().getStringFromFile(folder.file("fits.json")), "{}");
}
