/*
 * Parses a script's text into a head (seed, window, reward count) and a list of commands.
 * parseScript goes line by line: tokensOf drops the comment and splits the words, then
 * parseHeadCommand or parseCommand checks them and fills in the result. The first bad line ends
 * the parse; the helpers write only the message, while parseScript supplies the line number. All
 * arguments are checked here, before any command is played.
 */
#include "Script.h"

#include "NumberText.h"
#include "RunnerOptions.h"
#include "engine/base/ConfinedPath.h"
#include "engine/base/PrintableText.h"

#include <cmath>
#include <sstream>

namespace {

struct Grammar {
    const char* name;
    ScriptOp op;
};

// These commands differ only in their op; each takes one point, so parseCommand handles them in a
// single loop.
constexpr Grammar kTouchCommands[] = {
    {"down", ScriptOp::Down},     {"move", ScriptOp::Move}, {"up", ScriptOp::Up},
    {"cancel", ScriptOp::Cancel}, {"tap", ScriptOp::Tap},
};

std::vector<std::string> tokensOf(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. A '#' also cuts inside a
    // word: "tap @a#b" reads as "tap @a". Splitting at white space drops the '\r' of Windows line
    // ends, and means a name or file cannot contain a space.
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

bool parseFinite(const std::string& text, double& out) {
    // The number parser accepts words such as "inf" and "nan", which the second test refuses.
    return parseNumber(text, out) && std::isfinite(out);
}

// A coordinate must fit a float: 1e308 would become infinite.
bool parseCoordinate(const std::string& text, float& out) {
    return parseNumber(text, out) && std::isfinite(out);
}

// Sets `error` and gives false when the arguments do not make a point.
bool parsePoint(const std::vector<std::string>& args, ScriptPoint& point, std::string& error) {
    const std::string usage = "wants X Y, @NAME or @pic:FILE";
    // A lone "@" is too short to name anything, so it falls through to the usage message below.
    if (args.size() == 1 && args[0].size() > 1 && args[0][0] == '@') {
        const std::string key = args[0].substr(1);
        const std::string picturePrefix = "pic:";
        // "@pic:hero.png" looks for a sprite's picture hero.png, while "@start" looks for a node
        // named start.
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
    float x = 0, y = 0;
    if (!parseCoordinate(args[0], x) || !parseCoordinate(args[1], y)) {
        error = usage + ", not \"" + args[0] + " " + args[1] + "\"";
        // The arguments are read again as doubles just to explain the failure: 1e40 is a good
        // double but no float, so the message says it is too large.
        double wideX = 0, wideY = 0;
        if (parseFinite(args[0], wideX) && parseFinite(args[1], wideY))
            error += ": too large for a float";
        return false;
    }
    point.kind = ScriptPoint::Kind::World;
    point.world = {x, y};
    return true;
}

// Parses one command; false with `error` set.
bool parseCommand(const std::vector<std::string>& tokens, ScriptCommand& command, std::string& error) {
    // There is at least one token, since parseScript skips lines that have none.
    const std::string& name = tokens[0];
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    for (const Grammar& g : kTouchCommands) {
        if (name == g.name) {
            command.op = g.op;
            if (!parsePoint(args, command.point, error)) {
                // parsePoint does not know which command it serves, so the name is put in front
                // here, giving for example "tap wants X Y, @NAME or @pic:FILE".
                error = name + " " + error;
                return false;
            }
            return true;
        }
    }
    if (name == "wait") {
        // Both forms of wait share one limit, counted at 60 frames a second: a day of 86400
        // seconds is 5184000 frames.
        const long longestFrames = std::lround(kLongestWaitSeconds * 60);
        if (args.size() == 2 && args[1] == "frames") {
            command.op = ScriptOp::WaitFrames;
            if (!parseNumber(args[0], command.frames) || command.frames < 0 ||
                command.frames > longestFrames) {
                error = "wait N frames wants a whole N from 0 to " + std::to_string(longestFrames);
                return false;
            }
            return true;
        }
        command.op = ScriptOp::Wait;
        // Two arguments whose second is not exactly "frames" also arrive here, so "wait 5 frame"
        // is refused by the count of arguments.
        if (args.size() != 1 || !parseFinite(args[0], command.seconds) || command.seconds < 0) {
            error = "wait wants one number of seconds, 0 or more";
            return false;
        }
        if (command.seconds > kLongestWaitSeconds) {
            error = "wait wants at most " + std::to_string(static_cast<long>(kLongestWaitSeconds)) +
                    " seconds (a day)";
            return false;
        }
        return true;
    }
    if (name == "key") {
        command.op = ScriptOp::KeyBack;
        // The longer forms are tried first; a plain "key back" passes the check after them and
        // keeps the op already set.
        if (args.size() == 2 && args[0] == "back" && (args[1] == "down" || args[1] == "up")) {
            command.op = args[1] == "down" ? ScriptOp::KeyBackDown : ScriptOp::KeyBackUp;
            return true;
        }
        if (args.size() != 1 || args[0] != "back") {
            error = "key knows only \"key back\", \"key back down\" and \"key back up\"";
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
            // The count of arguments is tested first, because the later tests read args[1] and
            // args[2].
            if (args.size() != 3 || !parseNumber(args[1], cached) || (cached != 0 && cached != 1) ||
                !parseNumber(args[2], command.count) || command.count < 0) {
                error = "host reward wants CACHED (0 or 1) and a whole COUNT of 0 or more";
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
        // Checked while parsing, so a name that leads out of the output folder fails the whole
        // script and not just this command.
        if (!engine::staysInside(args[0])) {
            error = name + " \"" + args[0] +
                    "\" is not inside the run's output folder: no absolute path and no \"..\" in it";
            return false;
        }
        command.file = args[0];
        return true;
    }
    error = "unknown command \"" + name + "\"";
    return false;
}

bool isHeadCommand(const std::string& name) {
    return name == "seed" || name == "window" || name == "reward-count";
}

// Parses `seed N`, `window WxH` or `reward-count N` into the head; false with `error` set.
bool parseHeadCommand(const std::vector<std::string>& tokens, ScriptHead& head, std::string& error) {
    const std::string& name = tokens[0];
    // With a wrong number of words the value stays empty and tokens[1] is not read; each branch
    // tests the count again to give its own message.
    const std::string value = tokens.size() == 2 ? tokens[1] : "";
    if (name == "seed") {
        std::uint32_t seed = 0;
        if (tokens.size() != 2 || !parseNumber(value, seed)) {
            error = "seed wants a whole number from 0 to 4294967295";
            return false;
        }
        head.seed = seed;
    } else if (name == "window") {
        int width = 0, height = 0;
        if (tokens.size() != 2 || !parseWindowSize(value, width, height)) {
            error = "window wants WxH in pixels, for example 768x1024";
            return false;
        }
        if (std::string problem = windowSizeProblem(width, height); !problem.empty()) {
            error = "window " + value + ": " + problem;
            return false;
        }
        // Width and height are set together, after both window checks, so the head never holds
        // half a size.
        head.width = width;
        head.height = height;
    } else {
        // The caller lets in only names that isHeadCommand knows, so what is left here is
        // reward-count.
        int count = 0;
        if (tokens.size() != 2 || !parseNumber(value, count) || count < 0) {
            error = "reward-count wants a whole number of 0 or more";
            return false;
        }
        head.rewardCount = count;
    }
    return true;
}

} // namespace

bool parseScript(const std::string& text, Script& out, ScriptError& error) {
    // Clearing first lets a caller reuse a Script. After a failure it still holds what was read
    // before the bad line.
    out.commands.clear();
    out.head = {};
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and "seed" on the first line would be
    // an unknown command.
    std::istringstream in(text.rfind(byteOrderMark, 0) == 0 ? text.substr(byteOrderMark.size()) : text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number matches the one an editor shows.
        ++lineNumber;
        std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty())
            continue;
        error.line = lineNumber;
        if (isHeadCommand(tokens[0])) {
            // Head lines are refused once a command has been read: "seed 5" after "tap 10 20" is
            // an error. Among themselves they may come in any order, and a repeated one overwrites
            // the earlier.
            if (!out.commands.empty()) {
                error.message = tokens[0] + " belongs to the head of the script, before the first command";
                return false;
            }
            if (!parseHeadCommand(tokens, out.head, error.message))
                return false;
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (!parseCommand(tokens, command, error.message))
            return false;
        out.commands.push_back(std::move(command));
    }
    // Removes the line number that the last good line left in `error`.
    error = {};
    return true;
}

std::string describeScriptError(const std::string& fileName, const ScriptError& error) {
    // Gives text such as "play.txt:3: unknown command "jump"". The file name and the quoted words
    // may hold any bytes, so the whole line goes through printableText.
    return engine::printableText(fileName + ":" + std::to_string(error.line) + ": " + error.message);
}
