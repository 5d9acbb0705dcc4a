// Damaged packs, played end to end: a copy of the built pack with one file missing, empty, cut short,
// garbage, past the size limit or full of absurd values. Each costs a warning that names the file and
// the problem; the game goes on, and memory stays bounded.
#include "support/PackCopy.h"
#include "support/PngHeader.h"
#include "support/ScriptRun.h"

#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using velvira_test::ScriptRun;

namespace {

// Plays one scripted run for each row of a table of damaged files and checks that the game reports
// the damage and carries on. A temporary folder is filled with links to the built pack except for
// one file, which is written there in its damaged form, and the run takes that folder as its
// assets. The logged lines, the dumped scene, the count of nodes left, the heard sound and the
// growth in peak memory are then checked. The folder has to be finished before the run, and the
// memory baseline is read between the two steps.
enum class Damage { Missing, Empty, Truncated, Garbage, Oversized, Replaced };
// Who reads the file: a scripted run into the skin-care room, silent or heard through the OpenAL
// backend.
enum class Reader { Game, Sound };

// Rows are filled by position, so one that needs a replacement has to spell out its reader too.
// Damage::Replaced requires a replacement, because makePack calls it without testing for null.
struct DamagedFile {
    // Becomes the test's name in GoogleTest, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* file;
    Damage damage;
    const char* says; // in a warning or error that also names the file
    Reader reader = Reader::Game;
    std::string (*replacement)(const std::string& original) = nullptr;
};

// A file that cannot be opened gives an empty string, since the stream's iterator is then at its
// end from the start.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ignores the original. The XML itself is well formed, so it is the values that are wrong: a
// billion particles, an infinite life, a type that is not a number.
std::string absurdParticles(const std::string&) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><real>1000000000</real><key>particleLifespan</key><real>inf</real>"
           "<key>startParticleSize</key><real>1e10</real><key>emitterType</key><real>nan</real>"
           "<key>speed</key><real>1e30</real></dict></plist>";
}

std::string missingPicture(const std::string& layout) {
    std::string out = layout;
    const std::string picture = "\"qubanpu.png\"";
    // If the layout no longer named this picture, find would give npos and replace would throw, so
    // the test cannot pass on an unchanged layout.
    out.replace(out.find(picture), picture.size(), "\"nowhere.png\"");
    return out;
}

// The title music's header says it has no channels.
std::string noChannels(const std::string& wav) {
    std::string out = wav;
    // Bytes 22 and 23 of a canonical WAV header are the 16-bit channel count; the rest of the file
    // stays as it was.
    out[22] = 0;
    out[23] = 0;
    return out;
}

std::string hugePictureHeader(const std::string& original) {
    // Only the claimed size changes. 65536 x 16383 is 1,073,676,288 pixels, at four bytes each
    // just under 4 GiB, far past the growth in memory that the test allows.
    return velvira_test::withClaimedSize(original, 65536, 16383);
}

// Where the expected text is just "mask_UI.json", the row asks only that some log line gives the
// file's full name, whatever problem it reports.
const DamagedFile kDamagedFiles[] = {
    {"layout_missing", "mask_UI.json", Damage::Missing, "missing layout"},
    {"layout_empty", "mask_UI.json", Damage::Empty, "mask_UI.json"},
    {"layout_truncated", "mask_UI.json", Damage::Truncated, "mask_UI.json"},
    {"layout_garbage", "mask_UI.json", Damage::Garbage, "mask_UI.json"},
    {"layout_oversized", "mask_UI.json", Damage::Oversized, "larger than the limit"},
    {"layout_naming_a_missing_picture", "mask_UI.json", Damage::Replaced, "missing picture \"nowhere.png\"",
     Reader::Game, missingPicture},
    {"particles_missing", "fenshua_android.plist", Damage::Missing, "missing particle description"},
    {"particles_empty", "fenshua_android.plist", Damage::Empty, "bad particle description"},
    {"particles_truncated", "fenshua_android.plist", Damage::Truncated, "bad particle description"},
    {"particles_garbage", "fenshua_android.plist", Damage::Garbage, "bad particle description"},
    {"particles_oversized", "fenshua_android.plist", Damage::Oversized, "larger than the limit"},
    {"particles_absurd", "fenshua_android.plist", Damage::Replaced, "\"maxParticles\" is out of range",
     Reader::Game, absurdParticles},
    {"picture_missing", "qubanpu.png", Damage::Missing, "missing picture"},
    {"picture_empty", "qubanpu.png", Damage::Empty, "cannot decode picture"},
    {"picture_truncated", "qubanpu.png", Damage::Truncated, "cannot decode picture"},
    {"picture_garbage", "qubanpu.png", Damage::Garbage, "cannot decode picture"},
    {"picture_oversized", "qubanpu.png", Damage::Oversized, "larger than the limit"},
    {"picture_header_past_the_limit", "qubanpu.png", Damage::Replaced, "65536 x 16383 pixels, past the limit",
     Reader::Game, hugePictureHeader},
    {"sound_missing", "fenpu.wav", Damage::Missing, "missing sound", Reader::Sound},
    {"sound_empty", "fenpu.wav", Damage::Empty, "cannot decode sound", Reader::Sound},
    {"sound_truncated", "fenpu.wav", Damage::Truncated, "cannot decode sound", Reader::Sound},
    {"sound_garbage", "fenpu.wav", Damage::Garbage, "cannot decode sound", Reader::Sound},
    {"sound_oversized", "fenpu.wav", Damage::Oversized, "larger than the limit", Reader::Sound},
    {"title_music_with_no_channels", "bg_start.wav", Damage::Replaced, "0 channels", Reader::Sound,
     noChannels},
};

// The built pack, every file linked in, but the damaged one.
void makePack(const fs::path& folder, const DamagedFile& c) {
    // The damaged file must be left out here: opening a linked one for writing would change the
    // built pack itself.
    velvira_test::linkPackExcept(folder, c.file);
    const std::string original = readFile(fs::path(VELVIRA_ASSET_PACK_DIR) / c.file);
    const fs::path damaged = folder / c.file;
    // Opening creates the file with no bytes in it. That is all Damage::Empty needs, and
    // Damage::Missing has to undo it.
    std::ofstream out(damaged, std::ios::binary);
    switch (c.damage) {
    case Damage::Missing:
        out.close();
        fs::remove(damaged);
        break;
    case Damage::Empty:
        break;
    case Damage::Truncated: // inside the header of every format, so that none can make sense of it
        out << original.substr(0, 40);
        break;
    case Damage::Garbage:
        // The remainder runs from 0 to 94, so the characters run from space to '~'. For i = 1,
        // 7919 % 95 is 34 and 32 + 34 gives 'B'.
        for (std::size_t i = 0; i < 4096; ++i)
            out << static_cast<char>(' ' + (i * 7919) % 95); // printable: log lines quote it
        break;
    case Damage::Oversized:
        out << original;
        // Closing writes out the buffered original first; the file is then stretched to one byte
        // past the limit, the smallest size that must be refused.
        out.close();
        fs::resize_file(damaged, engine::FileUtils::kMaxAssetFileBytes + 1); // sparse: costs no disk
        break;
    case Damage::Replaced:
        out << c.replacement(original);
        break;
    }
}

// This is the process's high-water mark, which never falls, so the difference between two readings
// is the growth past the earlier peak.
long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The freckle puff on the room's first page, its powder particles and its looping sound.
const char* const kFrecklePuff = "wait 2\ntap @begin2_start\nwait 0.8\nwait 3.1\n"
                                 "down 384 30\nmove 84 30\nup 84 30\nwait 0.3\n"
                                 "down 80 115\nwait 0.15\nmove 300 560\nwait 0.05\nmove 301 560\nwait 0.05\n"
                                 "up 301 560\nwait 0.5\ndump room.json\n";

// Both texts must stand in the same log event; a file named in one line and a problem told in
// another do not count.
bool warnedAbout(const nlohmann::json& events, const std::string& file, const std::string& says) {
    for (const auto& event : events)
        if (event["kind"] == "log") {
            const std::string text = event["text"];
            if (text.find(file) != std::string::npos && text.find(says) != std::string::npos)
                return true;
        }
    return false;
}

class DamagedPack : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedPack, WarnsNamingTheFileAndPlaysOn) {
    const DamagedFile& c = GetParam();
    velvira_test::TempFolder pack("damaged");
    makePack(pack.path(), c);
    // The stem of "mask_UI.json" is "mask_UI", so a message that gives the name without its
    // extension matches too.
    const std::string stem = fs::path(c.file).stem().string();
    // Read after makePack, so that the memory spent on copying the original is not charged to the
    // game.
    const long before = peakResidentKilobytes();
    velvira_test::ScriptRunOptions options;
    options.assets = pack.path().string();
    options.hearSound = c.reader == Reader::Sound;
    ScriptRun run = velvira_test::runScript(kFrecklePuff, options);
    ASSERT_EQ(run.exitStatus, 0) << run.error;
    // Fatal on failure, because the next check indexes the first dump.
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_NE(velvira_test::findDumpedNode(run.dumps[0]["scene"], "class", "ButtonMediator"), nullptr)
        << "the skin-care room is on stage";
    EXPECT_TRUE(warnedAbout(run.events, stem, c.says))
        << "no line naming " << c.file << " and \"" << c.says << "\"";
    EXPECT_EQ(run.nodesLeft, 0u);
    if (c.reader == Reader::Sound) {
        // The script's opening waits add up to 2 + 0.8 + 3.1 = 5.9 s, so the sound from second 6
        // on belongs to the room and not to the title screen.
        EXPECT_GT(velvira_test::rms(run.sound.span(6, run.sound.seconds())), 0.02)
            << "the room's music plays";
    }
    // The bound is 256 MiB.
    EXPECT_LT(peakResidentKilobytes() - before, 256 * 1024) << "kilobytes more at the peak";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedPack, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
