#pragma once

#include "RunnerOptions.h"
#include "ScriptPlayer.h"

#include <set>
#include <string>
#include <vector>

enum ExitStatus {
    kExitOk = 0,
    kExitFailure = 1,     // no window or surface, a file not written
    kExitUsage = 2,       // bad options
    kExitBadScript = 3,   // a bad script line, or a dump or screenshot it names that cannot be written
    kExitSignalBase = 128 // stopped by SIGINT or SIGTERM: 128 + the signal, as a shell reports it
};

struct RunResult {
    int exitStatus = kExitOk;
    std::string error;              // what went wrong, for the person at the terminal
    std::vector<std::string> dumps; // the paths of the dumps the script wrote, in order
    std::set<int> monkeyRooms;      // the rooms the monkey saw on stage
};

// Starts the game as the host does, plays the script, goes on interactively in a window, and leaves the
// engine as it found it (no scene, no view, default audio and host backends, no observers).
RunResult runVelvira(const RunnerOptions& options);
// The command line: options, the run, messages on stdout and stderr; gives the exit status.
int velviraMain(const std::vector<std::string>& arguments);
