#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How `velvira` runs, from its command line.
struct RunnerOptions {
    std::string assets;
    int width = 768;
    int height = 1024;
    bool headless = false;
    std::string script;
    std::optional<std::uint32_t> seed; // none: from the clock
    std::string photoDir = "photos";
    int rewardCount = 0;
    std::string record;
    // Not a command-line option: where the script's relative dump and screenshot paths are written
    // (empty: the working folder). The test harness gives each run its own folder.
    std::string outputDir;
};

struct ParsedOptions {
    RunnerOptions options;
    bool help = false;
    std::string error; // empty when the command line is good
};

// The placeholder pack built with the project.
std::string defaultAssetFolder();
ParsedOptions parseOptions(const std::vector<std::string>& arguments);
std::string usageText();
