#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What draws the frames: our OpenGL ES 2 renderer, or SDL's own renderer (kept as the reference the GLES
// output is compared with).
enum class RendererChoice { Gles, Sdl };

// How `velvira` runs, from its command line.
struct RunnerOptions {
    std::string assets;
    int width = 768;
    int height = 1024;
    bool headless = false;
    RendererChoice renderer = RendererChoice::Gles;
    std::string script;
    std::optional<std::uint32_t> seed; // none: from the clock
    std::string photoDir = "photos";
    std::optional<int> rewardCount; // none: rewardCountOf's default
    std::string record;
    std::string saveSession; // write the session as a replayable script
    std::string dumpAtExit;  // write a scene dump when the run ends
    long monkeyEvents = 0;   // random play of this many events after the script
    std::string logFile;     // the game's whole debug log goes there
    bool verbose = false;    // the debug log on the console too
    // Not a command-line option: runs as each window frame begins (tests push SDL input events there).
    std::function<void()> beforeWindowFrame;
    // Where the script's dumps and screenshots are written (empty: the working folder). The test harness
    // gives each run its own folder.
    std::string outputDir;
};

struct ParsedOptions {
    RunnerOptions options;
    bool help = false;
    std::string error; // empty when the command line is good
};

// A window's host has reward videos to offer unless told otherwise; a headless run has none, so that
// scripts and their dumps do not depend on it.
constexpr int kWindowRewardVideos = 3;
int rewardCountOf(const RunnerOptions& options);

// The placeholder pack built with the project.
std::string defaultAssetFolder();
// "WxH", each a whole number of 1 or more.
bool parseWindowSize(const std::string& text, int& width, int& height);
// The window sizes the game can draw, and read back for a screenshot or a photo: a frame of the most
// pixels is 128 MiB, and a headless run of it peaks near 700 MiB.
constexpr int kSmallestWindowSide = 16;
constexpr int kLargestWindowSide = 8192;
constexpr long long kMostWindowPixels = 8192LL * 4096;
// Why the game cannot draw a window of that size, or empty when it can.
std::string windowSizeProblem(int width, int height);
ParsedOptions parseOptions(const std::vector<std::string>& arguments);
std::string usageText();
