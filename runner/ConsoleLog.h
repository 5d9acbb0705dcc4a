#pragma once

#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <string>

// Where the game's log goes in a run of `velvira`: the console shows warnings and errors (what a player
// or tester needs), the whole debug log goes to a file when one is given, and to the console as well
// when asked. Installed for its lifetime; the log's echo is given back afterwards.
class ConsoleLog {
  public:
    // `file` may be empty (no file). `console` is where the lines shown go.
    ConsoleLog(const std::string& file, bool verbose, std::FILE* console = stderr);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // False when the file was given but could not be opened for writing.
    bool isWriting() const { return _file.empty() || static_cast<bool>(_out); }

  private:
    void write(const engine::LogLine& line);

    std::string _file;
    std::ofstream _out;
    bool _verbose;
    std::FILE* _console;
    engine::Log::Sink _echoBefore;
};
