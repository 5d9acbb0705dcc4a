// Finding assets by the names the game uses, with stand-in extensions of the same kind.
#include "support/TempFolder.h"
#include "tests/engine/EngineTestSupport.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

#include <fstream>

using namespace engine;

namespace {
class FileUtilsTest : public enginetest::EngineTest {
  protected:
    velvira_test::TempFolder folder{"files"};
    FileUtils& files() { return FileUtils::getInstance(); }
    void SetUp() override {
        // The base set-up points the asset root at ".", so it has to run before the root is moved
        // to the temporary folder.
        EngineTest::SetUp();
        files().setAssetRoot(folder.path().string());
    }
    void write(const std::string& name, const std::string& text) {
        // An output stream does not create folders, so the parents of a name such as
        // "ui/button.png" are made first.
        std::filesystem::create_directories((folder.path() / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test looks the file up.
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

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FileUtilsOutside : public FileUtilsTest, public ::testing::WithParamInterface<const char*> {};

// A pack in "pack/" beside a file it must not reach.
TEST_P(FileUtilsOutside, ANameLeadingOutOfThePackIsRefusedWithAWarning) {
    write("secret.png", "not the pack's");
    write("pack/ui/inside.png", "the pack's");
    // With the root one level down, secret.png exists but lies outside it, so an empty result
    // cannot simply mean a missing file.
    files().setAssetRoot(folder.file("pack"));
    engine::Log::clear();
    // The temporary folder's path is known only at run time, so the word "absolute" stands for it
    // in the parameter list.
    const std::string name = std::string(GetParam()) == "absolute" ? folder.file("secret.png") : GetParam();
    EXPECT_EQ(files().fullPathForFilename(name), "");
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_NE(engine::Log::lines().back().text.find("leads outside the asset folder"), std::string::npos);
    EXPECT_EQ(files().fullPathForFilename("ui/inside.png"), folder.file("pack/ui/inside.png"));
    engine::Log::clear();
}

// Test names may not hold the dots and slashes of the paths, so each gets a word by its index; the
// order must match the values given below.
std::string outsideName(const ::testing::TestParamInfo<const char*>& info) {
    const char* const names[] = {"parent", "parent_from_a_folder", "absolute"};
    return names[info.index];
}

// The second name enters ui, then climbs twice: from pack/ui to pack, then to the folder holding
// secret.png.
INSTANTIATE_TEST_SUITE_P(Names, FileUtilsOutside,
                         ::testing::Values("../secret.png", "ui/../../secret.png", "absolute"), outsideName);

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
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a".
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
    // One byte past the limit: 67108864 + 1 = 67108865, the size the warning below must name.
    std::filesystem::resize_file(folder.file("huge.json"), FileUtils::kMaxAssetFileBytes + 1); // sparse
    write("fits.json", "{}");
    EXPECT_TRUE(files().getDataFromFile(folder.file("huge.json")).empty());
    EXPECT_TRUE(files().getStringFromFile(folder.file("huge.json")).empty());
    EXPECT_TRUE(
        Log::contains("files", "asset \"" + folder.file("huge.json") +
                                   "\" is 67108865 bytes, larger than the limit of 67108864: not read"));
    // A small file still reads, so the refusal comes from the size and not from the kind of file.
    EXPECT_EQ(files().getStringFromFile(folder.file("fits.json")), "{}");
}
