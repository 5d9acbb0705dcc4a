/*
 * Checks that the generator's output depends on nothing but its sources. One test builds the pack
 * twice and compares the results, the other compares a fresh build with the pack in the build
 * folder.
 */
#include "CheckedInSources.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {

// Subfolders aren't entered; files are keyed by name alone.
std::map<std::string, std::string> readFolder(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

} // namespace

TEST(PackDeterminism, TwoRunsWriteTheSameBytes) {
    velvira_test::TempFolder first, second;
    assetgen::buildPack(checkedInPack(first.path()));
    assetgen::buildPack(checkedInPack(second.path()));
    auto a = readFolder(first.path());
    auto b = readFolder(second.path());
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        // Compared with == inside EXPECT_TRUE so that a failure doesn't print whole binary files.
        EXPECT_TRUE(bytes == b[name]) << name << " differs between two runs";
    }
}

TEST(PackDeterminism, TheBuiltPackIsWhatTheSourcesMake) {
    velvira_test::TempFolder fresh;
    assetgen::buildPack(checkedInPack(fresh.path()));
    auto built = readFolder(VELVIRA_ASSET_PACK_DIR);
    auto made = readFolder(fresh.path());
    ASSERT_EQ(built.size(), made.size()) << "the pack in the build folder is stale or has strays";
    // A name missing from the built pack yields an empty string here and so differs from any file
    // with content.
    for (const auto& [name, bytes] : made)
        EXPECT_TRUE(built[name] == bytes) << name;
}
