#include "Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

struct Grammar {
    const char* name;
    ScriptOp op;
};

constexpr Grammar kTouchCommands[] = {
    {"down", ScriptOp::Down},     {"move", ScriptOp::Move}, {"up", ScriptOp::Up},
    {"cancel", ScriptOp::Cancel}, {"tap", ScriptOp::Tap},
};

std::vector<std::string> tokensOf(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

bool parseFinite(const std::string& text, double& out) {
    return parseNumber(text, out) && std::isfinite(out);
}

// Sets `error` and gives false when the arguments do not make a point.
bool parsePoint(const std::vector<std::string>& args, ScriptPoint& point, std::string& error) {
    const std::string usage = "wants X Y, @NAME or @pic:FILE";
    if (args.size() == 1 && args[0].size() > 1 && args[0][0] == '@') {
        const std::string key = args[0].substr(1);
        const std::string picturePrefix = "pic:";
        if (key.rfind(picturePrefix, 0) == 0) {
            point.kind = ScriptPoint::Kind::Picture;
            point.key = key.substr(picturePrefix.size());
            if (point.key.empty()) {
                error = "@pic: needs a file name";
                return false;
            }
        } else {
            point.kind = ScriptPoint::Kind::NodeName;
            point.key = key;
        }
        return true;
    }
    if (args.size() != 2) {
        error = usage;
        return false;
    }
    double x = 0, y = 0;
    if (!parseFinite(args[0], x) || !parseFinite(args[1], y)) {
        error = usage + ", not \"" + args[0] + (args.size() > 1 ? " " + args[1] : "") + "\"";
        return false;
    }
    point.kind = ScriptPoint::Kind::World;
    point.world = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Parses one command; false with `error` set.
bool parseCommand(const std::vector<std::string>& tokens, ScriptCommand& command, std::string& error) {
    const std::string& name = tokens[0];
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    for (const Grammar& g : kTouchCommands) {
        if (name == g.name) {
            command.op = g.op;
            if (!parsePoint(args, command.point, error)) {
                error = name + " " + error;
                return false;
            }
            return true;
        }
    }
    if (name == "wait") {
        command.op = ScriptOp::Wait;
        if (args.size() != 1 || !parseFinite(args[0], command.seconds) || command.seconds < 0) {
            error = "wait wants one number of seconds, 0 or more";
            return false;
        }
        return true;
    }
    if (name == "key") {
        command.op = ScriptOp::KeyBack;
        if (args.size() != 1 || args[0] != "back") {
            error = "key knows only \"key back\"";
            return false;
        }
        return true;
    }
    if (name == "host") {
        if (args.size() == 1 && args[0] == "banner") {
            command.op = ScriptOp::HostBanner;
            return true;
        }
        if (!args.empty() && args[0] == "reward") {
            command.op = ScriptOp::HostReward;
            int cached = 0;
            if (args.size() != 3 || !parseNumber(args[1], cached) || (cached != 0 && cached != 1) ||
                !parseNumber(args[2], command.count)) {
                error = "host reward wants CACHED (0 or 1) and a whole COUNT";
                return false;
            }
            command.cached = cached == 1;
            return true;
        }
        error = "host wants \"reward CACHED COUNT\" or \"banner\"";
        return false;
    }
    if (name == "dump" || name == "screenshot") {
        command.op = name == "dump" ? ScriptOp::Dump : ScriptOp::Screenshot;
        if (args.size() != 1) {
            error = name + " wants one file name";
            return false;
        }
        command.file = args[0];
        return true;
    }
    error = "unknown command \"" + name + "\"";
    return false;
}

} // namespace

bool parseScript(const std::string& text, Script& out, ScriptError& error) {
    out.commands.clear();
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty())
            continue;
        ScriptCommand command;
        command.line = lineNumber;
        if (!parseCommand(tokens, command, error.message)) {
            error.line = lineNumber;
            return false;
        }
        out.commands.push_back(std::move(command));
    }
    return true;
}

std::string describeScriptError(const std::string& fileName, const ScriptError& error) {
    return fileName + ":" + std::to_string(error.line) + ": " + error.message;
}
