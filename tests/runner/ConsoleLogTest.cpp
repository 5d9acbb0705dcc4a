// The console shows warnings and errors; the debug log goes to its file, and to the console when asked.
#include "support/TempFolder.h"

#include "ConsoleLog.h"
#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Shown {
    std::string console;
    std::string file;
};

// Sends one debug and one warning line through a ConsoleLog and returns what each destination
// received. The log lives only in the inner block, so it is destroyed before either output is read
// back.
Shown logSome(bool verbose) {
    velvira_test::TempFolder folder("console-log");
    const std::string path = folder.file("game.log");
    std::FILE* console = std::tmpfile();
    {
        ConsoleLog log(path, verbose, console);
        EXPECT_TRUE(log.isWriting());
        engine::Log::debug("MakeUpMediator", "706");
        engine::Log::warning("host", "cannot make the photo folder");
    }
    Shown shown;
    // The stream has just been written: C requires a repositioning before it is read, and reading
    // must start at its first byte.
    std::rewind(console);
    char buffer[512];
    // Both lines together are 22 + 37 = 59 bytes, so one read takes them whole.
    std::size_t n = std::fread(buffer, 1, sizeof buffer, console);
    std::fclose(console);
    shown.console.assign(buffer, n);
    shown.file = engine::FileUtils::getInstance().getStringFromFile(path);
    return shown;
}

TEST(ConsoleLog, TheConsoleShowsWarningsAndTheFileEverything) {
    Shown shown = logSome(false);
    EXPECT_EQ(shown.console, "W/host: cannot make the photo folder\n");
    EXPECT_EQ(shown.file, "D/MakeUpMediator: 706\nW/host: cannot make the photo folder\n");
}

TEST(ConsoleLog, VerboseShowsTheDebugLogOnTheConsoleToo) {
    Shown shown = logSome(true);
    EXPECT_EQ(shown.console, "D/MakeUpMediator: 706\nW/host: cannot make the photo folder\n");
}

TEST(ConsoleLog, AFileThatCannotBeWrittenIsSaidSo) {
    std::FILE* console = std::tmpfile();
    {
        // The parent folder does not exist, so the file cannot be opened.
        ConsoleLog log("/nonexistent-folder/game.log", false, console);
        EXPECT_FALSE(log.isWriting());
    }
    std::fclose(console);
}

} // namespace
