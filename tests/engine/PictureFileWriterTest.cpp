// The picture writer's files appear whole or not at all: a write that fails (a full disk, a picture that
// cannot be encoded, a folder gone) leaves neither a partial file nor the empty one a host made to hold
// the name, keeps a complete file already standing there, and is told to whoever waits for that file.
#include "support/TempFolder.h"

#include "engine/image/PictureFileWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace picture_writer_test {

constexpr int kSide = 16;

std::vector<std::uint8_t> picture() {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(i * 7);
    return rgba;
}

// A disk that fills up halfway through the file.
std::string fullDisk(int fd, const std::vector<std::uint8_t>& bytes) {
    if (::write(fd, bytes.data(), bytes.size() / 2) < 0)
        return std::strerror(errno);
    return std::strerror(ENOSPC);
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Standing { Nothing, HeldEmpty, OlderPhoto };
enum class Fault { FullDisk, PictureCannotBeEncoded, FolderGone };

struct FailureCase {
    const char* name;
    Standing standing; // what stands under the name before the write
    Fault fault;
    const char* why; // part of the failure told
};

class WriteFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, LeavesNoFileOfItsOwnAndIsToldToItsWaiter) {
    const FailureCase& c = GetParam();
    velvira_test::TempFolder temp;
    const fs::path folder = temp.path() / "photos";
    fs::create_directories(folder);
    const std::string path = (folder / "velvira-0001.png").string();
    if (c.standing == Standing::HeldEmpty)
        std::ofstream{path};
    if (c.standing == Standing::OlderPhoto)
        std::ofstream(path) << "an older photo";

    PictureFileWriter writer(c.fault == Fault::FullDisk ? ByteOutput(fullDisk) : ByteOutput(writeAllBytes));
    const int level = c.fault == Fault::PictureCannotBeEncoded ? 13 : kPhotoLevel;
    if (c.fault == Fault::FolderGone && c.standing != Standing::OlderPhoto)
        fs::remove_all(folder);
    std::string why;
    const bool begun = writer.write(path, kSide, kSide, picture(), level, kPhotoFilter, why);
    EXPECT_EQ(begun, c.fault != Fault::FolderGone);

    // Another waiter (the host's save) finishes first: the failure is still this file's waiter's to hear.
    const std::vector<PictureFileWriter::Failure> logged = writer.finish();
    EXPECT_EQ(logged.size(), begun ? 1u : 0u); // one told at once is logged by its caller
    const std::string told = writer.takeFailure(path);
    EXPECT_NE(told.find(c.why), std::string::npos) << told;
    if (!begun) {
        EXPECT_EQ(told, why);
    }
    EXPECT_EQ(writer.takeFailure(path), ""); // told once

    if (c.standing == Standing::OlderPhoto) {
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"velvira-0001.png"});
        EXPECT_EQ(textOf(path), "an older photo");
    } else {
        EXPECT_EQ(namesIn(folder), std::set<std::string>{}) << "no empty, partial or hidden file is left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteFailure,
    testing::Values(
        FailureCase{"FullDiskOverTheHeldName", Standing::HeldEmpty, Fault::FullDisk, "No space left"},
        FailureCase{"FullDiskOverAnOlderPhoto", Standing::OlderPhoto, Fault::FullDisk, "No space left"},
        FailureCase{"FullDiskOnANewName", Standing::Nothing, Fault::FullDisk, "No space left"},
        FailureCase{"UnencodableOverTheHeldName", Standing::HeldEmpty, Fault::PictureCannotBeEncoded,
                    "no compression level 13"},
        FailureCase{"UnencodableOverAnOlderPhoto", Standing::OlderPhoto, Fault::PictureCannotBeEncoded,
                    "no compression level 13"},
        FailureCase{"FolderGone", Standing::Nothing, Fault::FolderGone, "No such file or directory"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The same name written again after a failure, before anyone waited: the file is there whole, and the
// failure of the earlier try is not told as this one's.
TEST(PictureFileWriter, AWriteAfterAFailureIsWholeAndNotToldAsFailed) {
    velvira_test::TempFolder temp;
    const std::string path = temp.file("velvira-0001.png");
    std::ofstream{path}; // the host holds the name
    PictureFileWriter writer;
    std::string why;
    ASSERT_TRUE(writer.write(path, kSide, kSide, picture(), 13, kPhotoFilter, why));
    ASSERT_TRUE(writer.write(path, kSide, kSide, picture(), kPhotoLevel, kPhotoFilter, why));
    EXPECT_EQ(writer.takeFailure(path), "");
    EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"velvira-0001.png"});
    EXPECT_EQ(textOf(path).substr(1, 3), "PNG");
}

// Failures nobody asks for are not kept for ever.
TEST(PictureFileWriter, KeepsOnlyTheLatestFailures) {
    velvira_test::TempFolder temp;
    PictureFileWriter writer(fullDisk);
    std::string why;
    const std::size_t written = PictureFileWriter::kMostKeptFailures + 3;
    for (std::size_t i = 0; i < written; ++i)
        ASSERT_TRUE(writer.write(temp.file(std::to_string(i) + ".png"), kSide, kSide, picture(), kPhotoLevel,
                                 kPhotoFilter, why));
    EXPECT_EQ(writer.finish().size(), written);
    EXPECT_EQ(writer.takeFailure(temp.file("0.png")), "");
    EXPECT_NE(writer.takeFailure(temp.file(std::to_string(written - 1) + ".png")), "");
    EXPECT_TRUE(namesIn(temp.path()).empty());
}

} // namespace picture_writer_test
