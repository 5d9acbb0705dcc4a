#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SignalCase {
    const char* name;
    int signal;
};

class StopSignal : public ::testing::TestWithParam<SignalCase> {};

// A headless run of ten days of play (minutes of work) is stopped by the signal within a moment, with
// 128 + the signal.
TEST_P(StopSignal, EndsAHeadlessRunPromptly) {
    velvira_test::TempFolder folder;
    std::string tenDays;
    for (int day = 0; day < 10; ++day)
        tenDays += "wait 86400\n";
    std::string script = folder.write("long.script", tenDays).string();
    std::string record = folder.file("record.jsonl");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // What is asked here is how the run ends; the leak check of whole runs is the in-process suite's.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(VELVIRA_RUNNER_EXECUTABLE, "velvira", "--headless", "--seed", "1", "--script", script.c_str(),
              "--record", record.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The record's first line (the game's start-up log) says the run is going.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::error_code ec;
    auto recordIsEmpty = [&] { return std::filesystem::file_size(record, ec) == 0 || ec; };
    while (recordIsEmpty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(child, GetParam().signal);
    int status = 0;
    pid_t ended = 0;
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the run went on after the signal";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGTERM", SIGTERM}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
