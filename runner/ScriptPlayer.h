#pragma once

#include "FastPngWriter.h"
#include "GameInput.h"
#include "Script.h"
#include "engine/image/Image.h"

#include <string>
#include <vector>

class EventRecord;
class FrameDriver;

// Plays a parsed script against the running game.
class ScriptPlayer {
  public:
    // Dumps and screenshots are written under `outputDir` (empty: the working folder).
    ScriptPlayer(FrameDriver& frames, GameInput& input, EventRecord& record, std::string outputDir);
    // Input through a path of its own (no session script).
    ScriptPlayer(FrameDriver& frames, EventRecord& record, std::string outputDir)
        : ScriptPlayer(frames, _ownInput, record, std::move(outputDir)) {}

    // BadLine: a target was not found, or a dump or screenshot could not be written; `error()` then
    // names the line and what went wrong. Stopped: the window was closed or the run was interrupted.
    enum class Outcome { Done, Stopped, BadLine };
    Outcome play(const Script& script);

    const std::string& error() const { return _error; }
    // The paths of the dumps written, in order: the dumps themselves are only in their files.
    const std::vector<std::string>& dumps() const { return _dumps; }

  private:
    bool resolve(const ScriptPoint& point, engine::Vec2& world, std::string& error) const;
    // Where a script's file goes, or false with `error` set when a link would lead it elsewhere.
    bool outputPath(const std::string& file, std::string& path, std::string& error) const;
    bool run(const ScriptCommand& command, std::string& error);
    bool waitFrames(long frames);
    bool writeDump(const std::string& file, std::string& error);
    // Reads the frame back and hands it to the engine's picture writer.
    bool writeScreenshot(const std::string& file, std::string& error);
    // Waits for the screenshots handed over; false with the line of one that could not be written.
    bool finishScreenshots(int& line, std::string& error);

    struct PendingShot {
        std::string path;
        int line;
    };

    GameInput _ownInput;
    FrameDriver& _frames;
    GameInput& _input;
    EventRecord& _record;
    std::string _outputDir;
    std::string _error;
    bool _stopped = false;
    std::vector<std::string> _dumps;
    engine::Image _screenshot; // read back into, its pixels handed to the writer
    std::vector<PendingShot> _pendingShots;
};
