// Damaged layouts, one room's file at a time: whatever is wrong with it, a warning names the file and
// every room can still be left through the menu, on to the next room and finally home.
#include "support/PackCopy.h"
#include "support/ScriptRun.h"

#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using velvira_test::ScriptRun;

namespace damaged_layouts {
namespace {

// The ways to spoil a layout: as a file system entry, as JSON text, or as valid JSON with the
// wrong content. A new one needs a case in both damageName and damage.
enum class Damage {
    Missing,
    Empty,
    BadJson,
    Folder,
    Fifo,
    SymlinkLoop,
    EndlessDevice,
    DeepNesting,
    NoChildren,
    RootNotAnObject,
    NoPageNode,
};

struct DamagedLayout {
    const char* file;
    Damage damage;
};

// The text ends up in a test name, so it may hold only letters, digits and underscores.
std::string damageName(Damage damage) {
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::BadJson:
        return "bad_json";
    case Damage::Folder:
        return "a_folder";
    case Damage::Fifo:
        return "a_fifo";
    case Damage::SymlinkLoop:
        return "a_symlink_loop";
    case Damage::EndlessDevice:
        return "dev_zero";
    case Damage::DeepNesting:
        return "nested_100k_deep";
    case Damage::NoChildren:
        return "no_children";
    case Damage::RootNotAnObject:
        return "root_not_an_object";
    case Damage::NoPageNode:
        return "no_page_node";
    }
    return "?";
}

// Replaces the file by its damaged form at the same path. A failed ASSERT in here ends only this
// function, so the caller goes on with the failure recorded.
void damage(const fs::path& file, Damage how) {
    // Read before the removal, because two kinds of damage are made out of the original text.
    const std::string original = engine::FileUtils::getInstance().getStringFromFile(file.string());
    // mkfifo, create_directory and create_symlink need the name to be free.
    fs::remove(file);
    switch (how) {
    case Damage::Missing:
        return;
    case Damage::Empty:
        std::ofstream(file, std::ios::binary);
        return;
    case Damage::BadJson:
        // Half of the text followed by brackets that don't match, so that parsing fails in the
        // middle of the layout.
        std::ofstream(file, std::ios::binary) << original.substr(0, original.size() / 2) << "}]]{";
        return;
    case Damage::Folder:
        fs::create_directory(file);
        return;
    case Damage::Fifo:
        // Opening a fifo for reading normally waits for a writer, and none comes here, so a loader
        // that just opens the file would hang.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        return;
    case Damage::SymlinkLoop:
        // The link points to its own name, so following it never reaches a file.
        fs::create_symlink(file.filename(), file);
        return;
    case Damage::EndlessDevice:
        // /dev/zero has no end, so a loader that reads until the end of the file wouldn't finish.
        fs::create_symlink("/dev/zero", file);
        return;
    case Damage::DeepNesting: {
        std::ofstream out(file, std::ios::binary);
        // The JSON is well formed and only its depth is extreme, which strains a parser or loader
        // that calls itself for each level.
        for (int i = 0; i < 100000; ++i)
            out << "{\"type\":\"node\",\"children\":[";
        for (int i = 0; i < 100000; ++i)
            out << "]}";
        return;
    }
    case Damage::NoChildren:
        std::ofstream(file, std::ios::binary) << "{\"type\": \"node\", \"name\": \"root\"}";
        return;
    case Damage::RootNotAnObject:
        std::ofstream(file, std::ios::binary) << "[1, 2, 3]";
        return;
    case Damage::NoPageNode: {
        std::string text = original;
        const std::string page = "\"name\": \"page\"";
        // Only the first match is renamed, and the spelling must fit exactly, with one space after
        // the colon. The ASSERT below reports a layout where it doesn't, instead of running the
        // test on an undamaged file.
        const std::size_t at = text.find(page);
        ASSERT_NE(at, std::string::npos) << file << " has no node \"page\"";
        text.replace(at, page.size(), "\"name\": \"gone\"");
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    }
}

// The built pack, every file linked in, but the damaged one.
void makePack(const fs::path& folder, const DamagedLayout& c) {
    velvira_test::linkPackExcept(folder, c.file);
    // The one file to be damaged is copied, not linked, so the built pack keeps its own. The copy
    // must come before damage, which reads it.
    fs::copy_file(fs::path(VELVIRA_ASSET_PACK_DIR) / c.file, folder / c.file);
    damage(folder / c.file, c.damage);
}

// Through the rooms by the menu's next-room button and home through the fold-out menu, each room dumped.
const char* const kTour = "wait 2\ntap @begin2_start\nwait 4\ndump skincare.json\n"
                          "tap @pic:anniu2.png\nwait 4\ndump makeup.json\n"
                          "tap @pic:anniu2.png\nwait 1.5\ndump dressup.json\n"
                          "tap @pic:anniu2.png\nwait 1.5\ndump show.json\n"
                          "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu10.png\nwait 0.5\ndump home.json\n";

// The magic-wand room is entered from the dress-up room's wand list and left by the previous-room button.
const char* const kWandTour = "wait 2\ntap @begin2_start\nwait 4\ntap @pic:anniu2.png\nwait 4\n"
                              "tap @pic:anniu2.png\nwait 1.5\ntap @button5_dress\nwait 0.6\n"
                              "tap @pic:mofabang2_dressup.png\nwait 1.2\ndump wand.json\n"
                              "tap @pic:anniu11.png\nwait 1.5\ndump back.json\n";

// The stem is searched for anywhere in a log line, without its extension and whatever the line's
// level.
bool warnedAbout(const nlohmann::json& events, const std::string& stem) {
    for (const auto& event : events)
        if (event["kind"] == "log" && event["text"].get<std::string>().find(stem) != std::string::npos)
            return true;
    return false;
}

int roomOf(const nlohmann::json& dump) {
    return dump["state"]["houseIndex"].get<int>();
}

// Gives the first class of the list that the dumped scene contains, or an empty string, which a
// failed comparison can print.
const char* classOnStage(const nlohmann::json& dump) {
    for (const char* name :
         {"ButtonMediator", "MakeUpMediator", "DressUpMediator", "MagicStick", "StartScene"})
        if (velvira_test::findDumpedNode(dump["scene"], "class", name))
            return name;
    return "";
}

// True for the magic-wand room's layouts, whose names start with mofabang, and for its background,
// whose name starts with BG_.
bool isWandLayout(const std::string& file) {
    return file.rfind("mofabang", 0) == 0 || file == "BG_mofabang.json";
}

class DamagedLayoutRun : public ::testing::TestWithParam<DamagedLayout> {};

// One run of the game for each damaged file. The exit status is checked first, because after a
// failed run the dumps say little.
TEST_P(DamagedLayoutRun, WarnsAndTheMenuStillLeadsOn) {
    const DamagedLayout& c = GetParam();
    velvira_test::TempFolder pack("layout");
    makePack(pack.path(), c);
    velvira_test::ScriptRunOptions options;
    options.assets = pack.path().string();
    const bool wand = isWandLayout(c.file);
    // The main tour doesn't enter the wand room, so damage to that room's files would go unnoticed
    // there.
    ScriptRun run = velvira_test::runScript(wand ? kWandTour : kTour, options);
    ASSERT_EQ(run.exitStatus, 0) << run.error;
    EXPECT_TRUE(warnedAbout(run.events, fs::path(c.file).stem().string())) << "no line naming " << c.file;
    if (wand) {
        // The dumps come in the order of the script's dump commands: wand.json, then back.json.
        // The count is asserted before they are indexed.
        ASSERT_EQ(run.dumps.size(), 2u);
        EXPECT_STREQ(classOnStage(run.dumps[0]), "MagicStick");
        EXPECT_STREQ(classOnStage(run.dumps[1]), "DressUpMediator");
        return;
    }
    ASSERT_EQ(run.dumps.size(), 5u);
    EXPECT_STREQ(classOnStage(run.dumps[0]), "ButtonMediator");
    EXPECT_STREQ(classOnStage(run.dumps[1]), "MakeUpMediator");
    EXPECT_STREQ(classOnStage(run.dumps[2]), "DressUpMediator");
    // classOnStage has no entry for the show, so this stop is told by its house index.
    EXPECT_EQ(roomOf(run.dumps[3]), 3) << "the show state";
    EXPECT_STREQ(classOnStage(run.dumps[4]), "StartScene");
}

// Fourteen files with three kinds of damage make 42 cases, less the four backgrounds without
// NoChildren, so 38. Eight more for mask_UI.json and one for makeup_UI1.json bring it to 47. No
// pair of file and damage may come twice, as test names are made from them.
std::vector<DamagedLayout> cases() {
    std::vector<DamagedLayout> out;
    // Every room's layouts, each in the common ways. A background that is only its root is a plain one.
    for (const char* file :
         {"mask.json", "mask_UI.json", "BG_mask.json", "makeup.json", "makeup_UI1.json", "makeup_UI2.json",
          "dressup.json", "dressup_UI1.json", "dressup_UI2.json", "BG_dressup.json", "BG_show.json",
          "mofabang.json", "mofabang_UI1.json", "BG_mofabang.json"})
        for (Damage d : {Damage::Missing, Damage::BadJson, Damage::NoChildren})
            if (d != Damage::NoChildren || std::string(file).rfind("BG_", 0) != 0)
                out.push_back({file, d});
    // The skin-care panel in every way the file system and the parser can spoil it.
    for (Damage d : {Damage::Empty, Damage::Folder, Damage::Fifo, Damage::SymlinkLoop, Damage::EndlessDevice,
                     Damage::DeepNesting, Damage::RootNotAnObject, Damage::NoPageNode})
        out.push_back({"mask_UI.json", d});
    out.push_back({"makeup_UI1.json", Damage::NoPageNode});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedLayoutRun, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DamagedLayout>& info) {
                             std::string stem = fs::path(info.param.file).stem().string();
                             // For example, mask_UI.json as a fifo becomes mask_UI_a_fifo.
                             return stem + "_" + damageName(info.param.damage);
                         });

} // namespace
} // namespace damaged_layouts
