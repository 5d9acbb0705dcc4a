/*
 * Keeps a bounded history of log lines and hands each new one to two callbacks. All calls share
 * one state, built on first use, so the default echo is in place for the first line. A line is
 * stored first and handed out from storage, so the callbacks see the escaped text.
 */
#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

void echoToStderr(const LogLine& line) {
    static const char* names[] = {"D", "I", "W", "E"};
    std::fprintf(stderr, "%s/%s: %s\n", names[static_cast<int>(line.level)], line.tag.c_str(),
                 line.text.c_str());
}

struct LogState {
    std::deque<LogLine> lines;
    Log::Sink echo = echoToStderr;
    Log::Sink observer;
};

LogState& state() {
    static LogState instance;
    return instance;
}

} // namespace

void Log::write(LogLevel level, const std::string& tag, const std::string& text) {
    LogState& s = state();
    if (s.lines.size() >= Log::kKeptLines)
        s.lines.pop_front();
    s.lines.push_back({level, printableText(tag), printableText(text)});
    const LogLine& line = s.lines.back();
    if (s.echo)
        s.echo(line);
    if (s.observer)
        s.observer(line);
}

const std::deque<LogLine>& Log::lines() {
    return state().lines;
}

// Compares with the stored, already escaped forms: a text written with byte 0x01 is found only as
// the four characters \x01.
bool Log::contains(const std::string& tag, const std::string& text) {
    for (const LogLine& line : state().lines)
        if (line.tag == tag && line.text == text)
            return true;
    return false;
}

void Log::clear() {
    state().lines.clear();
}
void Log::setEcho(Sink sink) {
    state().echo = std::move(sink);
}
const Log::Sink& Log::getEcho() {
    return state().echo;
}
void Log::setObserver(Sink sink) {
    state().observer = std::move(sink);
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up the argument list it is given, so it works on a copy and the second pass
    // reads the original. For "%d" with 42 it measures 2; the write may then fill 3 bytes, the
    // last being the string's own terminator.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

} // namespace engine
