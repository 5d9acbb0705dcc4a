/*
 * Takes over the log's echo while the object lives and sends each line to the file, the console or
 * both.
 */
#include "ConsoleLog.h"

namespace {

// The level's number is the index, so the names must stand in LogLevel's order.
const char* levelName(engine::LogLevel level) {
    static const char* names[] = {"D", "I", "W", "E"};
    return names[static_cast<int>(level)];
}

} // namespace

ConsoleLog::ConsoleLog(const std::string& file, bool verbose, std::FILE* console)
    : _file(file), _verbose(verbose), _console(console), _echoBefore(engine::Log::getEcho()) {
    if (!_file.empty())
        _out.open(_file, std::ios::binary | std::ios::trunc);
    engine::Log::setEcho([this](const engine::LogLine& line) { write(line); });
}

ConsoleLog::~ConsoleLog() {
    // This also drops the installed function, which holds a pointer to this object.
    engine::Log::setEcho(std::move(_echoBefore));
}

void ConsoleLog::write(const engine::LogLine& line) {
    const std::string text = std::string(levelName(line.level)) + "/" + line.tag + ": " + line.text + "\n";
    if (_out) {
        _out << text;
        _out.flush(); // a run that crashes keeps its log up to its last line
    }
    if (_verbose || line.level >= engine::LogLevel::Warning)
        std::fputs(text.c_str(), _console);
}
