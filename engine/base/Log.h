#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

// The debug log. Tags and texts are kept printable (`printableText`): a file's stray bytes cannot
// spoil the log or the records made of it. The latest lines are also kept (a window of kKeptLines, the
// oldest dropped first), so tests can read what was said; the echo and the observer get every line.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;
    static constexpr std::size_t kKeptLines = 10000;

    static void write(LogLevel level, const std::string& tag, const std::string& text);
    static void debug(const std::string& tag, const std::string& text) { write(LogLevel::Debug, tag, text); }
    static void warning(const std::string& tag, const std::string& text) {
        write(LogLevel::Warning, tag, text);
    }
    static void error(const std::string& tag, const std::string& text) { write(LogLevel::Error, tag, text); }

    // The kept lines, oldest first.
    static const std::deque<LogLine>& lines();
    static bool contains(const std::string& tag, const std::string& text);
    static void clear();

    // Where lines are echoed besides being kept (stderr by default; null for silence).
    static void setEcho(Sink sink);
    static const Sink& getEcho();
    // An extra observer, for the runner's event record.
    static void setObserver(Sink sink);
};

// printf-style formatting for the game's quoted log texts.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
