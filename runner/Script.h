#pragma once

#include "RunnerOptions.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A point of a script command: X Y, or the centre of a node found by name or by picture.
struct ScriptPoint {
    enum class Kind { World, NodeName, Picture };
    Kind kind = Kind::World;
    engine::Vec2 world;
    std::string key; // the name or the picture file
};

enum class ScriptOp {
    Wait,
    WaitFrames,
    Down,
    Move,
    Up,
    Cancel,
    Tap,
    KeyBack, // pressed and released
    KeyBackDown,
    KeyBackUp,
    HostReward,
    HostBanner,
    Dump,
    Screenshot
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    double seconds = 0;
    long frames = 0;
    ScriptPoint point;
    bool cached = false;
    int count = 0;
    std::string file;
};

// What a script's head fixes about the run (`seed N`, `window WxH`, `reward-count N` before the first
// command); they take the place of the same command-line options.
struct ScriptHead {
    std::optional<std::uint32_t> seed;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> rewardCount;
};

struct Script {
    std::string fileName;
    ScriptHead head;
    std::vector<ScriptCommand> commands;
};

// The longest `wait`: a day of play.
constexpr double kLongestWaitSeconds = 86400;

struct ScriptError {
    int line = 0;
    std::string message;
};

// One command a line, `#` starts a comment; a UTF-8 byte-order mark before the first line is skipped.
// False with the first bad line in `error`. The text may hold any bytes.
bool parseScript(const std::string& text, Script& out, ScriptError& error);
// "FILE:LINE: what is wrong", printable whatever bytes the file name and the line held
std::string describeScriptError(const std::string& fileName, const ScriptError& error);
// Reads and parses a script file; false with `error` naming the file and what is wrong (a folder, not
// readable, its first bad line).
bool readScriptFile(const std::string& file, Script& out, std::string& error);
// The script's head takes the place of the same options.
RunnerOptions withScriptHead(RunnerOptions options, const ScriptHead& head);
