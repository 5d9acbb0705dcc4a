#include "support/GraphicsDrivers.h"
#include "support/ScriptRun.h"

#include "Runner.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace velvira_test;

namespace {

// Whole runs of scripts that a careless or hostile hand might write: each ends with the status and the
// message the README promises.
struct GapCase {
    const char* name;
    const char* script;
    int exitStatus;
    const char* says; // part of the error, empty when the run is good
};

const GapCase kGaps[] = {
    {"dump_into_a_missing_folder", "wait 0.1\ndump no/such/folder/d.json\n", kExitBadScript,
     ":2: cannot write the dump"},
    {"screenshot_into_a_missing_folder", "wait 0.1\nscreenshot no/such/folder/s.png\n", kExitBadScript,
     ":2: cannot write the screenshot"},
    {"dump_climbing_out_of_the_output_folder", "wait 0.1\ndump ../d.json\n", kExitBadScript,
     ":2: dump \"../d.json\" is not inside the run's output folder"},
    {"dump_at_an_absolute_path", "wait 0.1\ndump /tmp/velvira-d.json\n", kExitBadScript,
     ":2: dump \"/tmp/velvira-d.json\" is not inside"},
    {"screenshot_climbing_out_from_a_folder", "wait 0.1\nscreenshot a/../../s.png\n", kExitBadScript,
     ":2: screenshot \"a/../../s.png\" is not inside"},
    {"byte_order_mark_before_the_first_command", "\xEF\xBB\xBFwait 0.1\ndump d.json\n", kExitOk, ""},
    {"screenshot_named_with_a_stray_byte", "wait 0.1\nscreenshot \xff.png\ndump d.json\n", kExitOk, ""},
    {"touch_far_past_the_window", "wait 0.1\ndown 330 560\nmove 3e38 -3e38\nup 1e30 560\ndump d.json\n",
     kExitOk, ""},
};

class ScriptGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(ScriptGaps, EndAsPromised) {
    ScriptRun r = runScript(GetParam().script);
    EXPECT_EQ(r.exitStatus, GetParam().exitStatus) << r.error;
    EXPECT_NE(r.error.find(GetParam().says), std::string::npos) << r.error;
    if (GetParam().exitStatus == kExitOk) {
        EXPECT_EQ(r.dumps.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptGaps, ::testing::ValuesIn(kGaps),
                         [](const ::testing::TestParamInfo<GapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ScriptGapsRunner, AFolderIsNotAScript) {
    TempFolder folder;
    RunnerOptions options;
    options.assets = defaultAssetFolder();
    options.headless = true;
    options.script = folder.path().string();
    RunResult r = runVelvira(options);
    EXPECT_EQ(r.exitStatus, kExitBadScript);
    EXPECT_EQ(r.error, options.script + ": a folder, not a script");
}

// A link inside the output folder, to a folder or in place of the file, is not followed out of it.
TEST(ScriptGapsRunner, ALinkOutOfTheOutputFolderIsNotWrittenThrough) {
    keepGraphicsDriversLoaded();
    for (const char* file : {"folder_link/d.json", "file_link.json"}) {
        TempFolder folder;
        folder.write("elsewhere/keep.txt", "kept");
        folder.write("out/s.script", std::string("wait 0.1\ndump ") + file + "\n");
        std::filesystem::create_directory_symlink(folder.path() / "elsewhere",
                                                  folder.path() / "out/folder_link");
        std::filesystem::create_symlink(folder.path() / "elsewhere/keep.txt",
                                        folder.path() / "out/file_link.json");
        RunnerOptions options;
        options.assets = defaultAssetFolder();
        options.headless = true;
        options.script = folder.file("out/s.script");
        options.outputDir = folder.file("out");
        RunResult r = runVelvira(options);
        EXPECT_EQ(r.exitStatus, kExitBadScript) << file;
        EXPECT_NE(r.error.find(":2: \"" + std::string(file) + "\" goes through the link"), std::string::npos)
            << r.error;
        std::ifstream kept(folder.file("elsewhere/keep.txt"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
        EXPECT_FALSE(std::filesystem::exists(folder.file("elsewhere/d.json")));
    }
}

// A file name that is not UTF-8 reaches the dump, the record file and the log without stopping the run.
TEST(StrayBytes, AreWrittenIntoDumpsRecordsAndTheLogSafely) {
    keepGraphicsDriversLoaded();
    TempFolder folder;
    folder.write("s.script", "wait 0.1\nscreenshot \xff.png\ndump d.json\n");
    RunnerOptions options;
    options.assets = defaultAssetFolder();
    options.headless = true;
    options.script = folder.file("s.script");
    options.record = folder.file("record.jsonl");
    options.outputDir = folder.path().string();
    RunResult r = runVelvira(options);
    ASSERT_EQ(r.exitStatus, kExitOk) << r.error;
    std::ifstream dump(folder.file("d.json"));
    nlohmann::json parsed = nlohmann::json::parse(dump);
    std::string replaced = "\xEF\xBF\xBD.png"; // U+FFFD
    bool named = false;
    for (const auto& event : parsed["events"])
        named = named || (event["kind"] == "file" && event["path"] == replaced);
    EXPECT_TRUE(named);
    std::ifstream record(folder.file("record.jsonl"));
    std::stringstream lines;
    lines << record.rdbuf();
    EXPECT_NE(lines.str().find(replaced), std::string::npos);

    engine::Log::warning("layout", "bad byte \xff in line 1");
    EXPECT_EQ(engine::Log::lines().back().text, "bad byte \\xFF in line 1");
    engine::Log::clear();
}

} // namespace

namespace {

// Files past a size are refused while it lives, as a full disk refuses them (writes fail; no signal).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_old);
        rlimit limited = _old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit _old{};
    void (*_oldHandler)(int);
};

// A screenshot that fails on the picture writer's thread fails the script's next dump, also when the host
// (here the back key's dialog) waited for the writer first.
TEST(ScriptGapsRunner, AScreenshotThatFailsIsToldEvenIfTheHostWaitedFirst) {
    keepGraphicsDriversLoaded();
    ScriptRun r;
    {
        FileSizeLimit small(16 * 1024); // the title's screenshot is larger
        r = runScript("wait 1.7\nscreenshot title.png\nkey back\nwait 0.1\ndump d.json\n");
    }
    EXPECT_EQ(r.exitStatus, kExitBadScript) << r.error;
    EXPECT_NE(r.error.find(":2: cannot write the screenshot \"" + r.file("title.png") + "\": File too large"),
              std::string::npos)
        << r.error;
    EXPECT_FALSE(std::filesystem::exists(r.file("title.png")));
    for (const auto& entry : std::filesystem::directory_iterator(r.folder->path()))
        EXPECT_EQ(entry.path().filename().string().find(".title.png"), std::string::npos) << entry.path();
}

} // namespace
