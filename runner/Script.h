#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

// A point of a script command: X Y, or the centre of a node found by name or by picture.
struct ScriptPoint {
    enum class Kind { World, NodeName, Picture };
    Kind kind = Kind::World;
    engine::Vec2 world;
    std::string key; // the name or the picture file
};

enum class ScriptOp { Wait, Down, Move, Up, Cancel, Tap, KeyBack, HostReward, HostBanner, Dump, Screenshot };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    double seconds = 0;
    ScriptPoint point;
    bool cached = false;
    int count = 0;
    std::string file;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// One command a line, `#` starts a comment. False with the first bad line in `error`.
bool parseScript(const std::string& text, Script& out, ScriptError& error);
// "FILE:LINE: what is wrong"
std::string describeScriptError(const std::string& fileName, const ScriptError& error);
