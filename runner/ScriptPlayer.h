#pragma once

#include "FastPngWriter.h"
#include "GameInput.h"
#include "Script.h"
#include "engine/image/Image.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class EventRecord;
class FrameDriver;

struct WrittenDump {
    std::string path;
    nlohmann::ordered_json dump;
};

// Plays a parsed script against the running game.
class ScriptPlayer {
  public:
    // Relative dump and screenshot paths are written under `outputDir` (empty: the working folder).
    ScriptPlayer(FrameDriver& frames, GameInput& input, EventRecord& record, std::string outputDir);
    // Input through a path of its own (no session script).
    ScriptPlayer(FrameDriver& frames, EventRecord& record, std::string outputDir)
        : ScriptPlayer(frames, _ownInput, record, std::move(outputDir)) {}

    // BadLine: a target was not found, or a dump or screenshot could not be written; `error()` then
    // names the line and what went wrong. Stopped: the window was closed or the run was interrupted.
    // FrameDue: the script waits for a frame of the game (step by step only).
    enum class Outcome { Done, Stopped, BadLine, FrameDue };
    // The whole script, the frames it waits for advanced by the frame driver.
    Outcome play(const Script& script);

    // Step by step, for a frame loop the player does not own (a browser's): after begin, each call of
    // next runs the commands up to the next frame the script waits for and gives FrameDue; the caller
    // advances the game one frame and calls again, until Done or BadLine. The script must outlive it.
    void begin(const Script& script);
    Outcome next();

    const std::string& error() const { return _error; }
    const std::vector<WrittenDump>& dumps() const { return _dumps; }

  private:
    bool resolve(const ScriptPoint& point, engine::Vec2& world, std::string& error) const;
    std::string outputPath(const std::string& file) const;
    bool run(const ScriptCommand& command, std::string& error);
    bool writeDump(const std::string& file, std::string& error);
    bool writeScreenshot(const std::string& file, std::string& error);

    GameInput _ownInput;
    FrameDriver& _frames;
    GameInput& _input;
    EventRecord& _record;
    std::string _outputDir;
    std::string _error;
    const Script* _script = nullptr;
    std::size_t _nextCommand = 0;
    long _framesDue = 0;
    std::vector<WrittenDump> _dumps;
    engine::Image _screenshot; // read back into again for each screenshot
    FastPngWriter _pngWriter;
};
