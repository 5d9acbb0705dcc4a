/*
 * Carries out a parsed script: input, dumps and screenshots, with game frames in between. play()
 * loops over next(), which runs commands until a wait leaves frames due, and has the frame driver
 * step one frame for each FrameDue. Commands with no wait between them therefore act in the same
 * gap between two frames. Screenshots are handed to the shared picture writer and settled later:
 * before a dump, at the script's end or when the run stops. A failing command ends the script with
 * a message naming its file and line.
 */
#include "ScriptPlayer.h"

#include "EventRecord.h"
#include "FastPngWriter.h"
#include "FrameDriver.h"
#include "GameInput.h"
#include "NodeFinder.h"
#include "SceneDump.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/PictureFileWriter.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

using namespace engine;
namespace fs = std::filesystem;

// The frames, input and record are kept by reference, so they must outlive the player.
ScriptPlayer::ScriptPlayer(FrameDriver& frames, GameInput& input, EventRecord& record, std::string outputDir)
    : _frames(frames), _input(input), _record(record), _outputDir(std::move(outputDir)) {}

ScriptPlayer::Outcome ScriptPlayer::play(const Script& script) {
    begin(script);
    for (;;) {
        Outcome outcome = next();
        if (outcome != Outcome::FrameDue)
            return outcome;
        if (!_frames.advanceFrame()) {
            // The screenshots already taken are still written out.
            int line = 0;
            std::string error;
            // Both results are dropped: the outcome is Stopped even if one of these writes failed.
            finishScreenshots(line, error);
            return Outcome::Stopped;
        }
    }
}

void ScriptPlayer::begin(const Script& script) {
    // The script is used in place, not copied, so it must stay alive and unchanged until next()
    // has returned Done or BadLine.
    _script = &script;
    _nextCommand = 0;
    _framesDue = 0;
    // A script that ended on a bad line can leave shots here; they must not be reported against
    // the lines of this one.
    _pendingShots.clear();
}

// Runs commands until frames are due, then gives them out one per call. After `wait 3 frames` this
// call and the next two return FrameDue, and the fourth goes on with the following command. A wait
// of 0 frames falls straight through to the next command.
ScriptPlayer::Outcome ScriptPlayer::next() {
    while (_framesDue == 0) {
        if (!_script)
            return Outcome::Done;
        std::string error;
        int line = 0;
        if (_nextCommand == _script->commands.size()) {
            // Clearing the pointer makes any later call answer Done. The name can still be read
            // through the reference, as the script belongs to the caller.
            const std::string& fileName = std::exchange(_script, nullptr)->fileName;
            if (!finishScreenshots(line, error)) {
                _error = describeScriptError(fileName, {line, error});
                return Outcome::BadLine;
            }
            return Outcome::Done;
        }
        const ScriptCommand& command = _script->commands[_nextCommand++];
        // Blames this command by default; finishScreenshots() replaces it with the line of the
        // shot that failed.
        line = command.line;
        // A dump's record lists the screenshots before it: they are complete by then.
        if ((command.op == ScriptOp::Dump && !finishScreenshots(line, error)) || !run(command, error)) {
            _error = describeScriptError(std::exchange(_script, nullptr)->fileName, {line, error});
            return Outcome::BadLine;
        }
        // Its path was checked when it was handed to the writer.
        if (std::string path; command.op == ScriptOp::Screenshot && outputPath(command.file, path, error))
            _pendingShots.push_back({path, command.line});
    }
    --_framesDue;
    return Outcome::FrameDue;
}

bool ScriptPlayer::finishScreenshots(int& line, std::string& error) {
    PictureFileWriter& writer = PictureFileWriter::shared();
    writer.finish();
    // Each shot's failure is the script's to tell, even if another waiter (the host's save) came first.
    for (const PendingShot& shot : std::exchange(_pendingShots, {}))
        if (std::string why = writer.takeFailure(shot.path); !why.empty() && error.empty()) {
            line = shot.line;
            error = "cannot write the screenshot \"" + shot.path + "\": " + why;
        }
    return error.empty();
}

// Named nodes and pictures are looked up when the command runs, so the point follows whatever the
// scene holds at that moment; a target that is not there yet fails the script instead of being
// waited for.
bool ScriptPlayer::resolve(const ScriptPoint& point, Vec2& world, std::string& error) const {
    if (point.kind == ScriptPoint::Kind::World) {
        world = point.world;
        return true;
    }
    Node* scene = Director::getInstance().getRunningScene();
    bool byName = point.kind == ScriptPoint::Kind::NodeName;
    Node* node = byName ? findNodeNamed(scene, point.key) : findSpriteShowing(scene, point.key);
    if (!node) {
        error = byName ? "no node named \"" + point.key + "\" in the running scene"
                       : "no sprite showing \"" + point.key + "\" in the running scene";
        return false;
    }
    world = boxCentreInWorld(*node);
    return true;
}

// Checks each part below the output folder in turn: for "a/b.png" in "out" that is "out/a", then
// "out/a/b.png". The output folder itself may be a link. A part that does not exist yet is no link
// and passes.
bool ScriptPlayer::outputPath(const std::string& file, std::string& path, std::string& error) const {
    // The script names a relative path without ".." (checked when it was read); a link below the output
    // folder could still lead out of it, so none is followed.
    fs::path at = _outputDir.empty() ? fs::path(".") : fs::path(_outputDir);
    for (const fs::path& part : fs::path(file)) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) {
            error = "\"" + file + "\" goes through the link \"" + at.string() +
                    "\": files are written only inside the run's output folder";
            return false;
        }
    }
    // Without an output folder the path stays as the script wrote it, with no "./" in front.
    path = _outputDir.empty() ? file : at.string();
    return true;
}

bool ScriptPlayer::run(const ScriptCommand& command, std::string& error) {
    auto touch = [&](TouchPhase phase) {
        Vec2 world;
        if (!resolve(command.point, world, error))
            return false;
        _input.touch(phase, world);
        // A tap begins and ends within one command, at the point found once: looking it up again
        // could miss a node that the first touch moved or removed.
        if (command.op == ScriptOp::Tap)
            _input.touch(TouchPhase::Ended, world);
        return true;
    };
    switch (command.op) {
    case ScriptOp::Wait:
        // Rounds to whole frames: at an interval of 1/60 s, 0.5 s gives 30 frames, while 0.005 s
        // gives 0.3 and so none.
        _framesDue = std::lround(command.seconds / Director::getInstance().getAnimationInterval());
        return true;
    case ScriptOp::WaitFrames:
        _framesDue = command.frames;
        return true;
    case ScriptOp::Down:
    case ScriptOp::Tap:
        return touch(TouchPhase::Began);
    case ScriptOp::Move:
        return touch(TouchPhase::Moved);
    case ScriptOp::Up:
        return touch(TouchPhase::Ended);
    case ScriptOp::Cancel:
        return touch(TouchPhase::Cancelled);
    case ScriptOp::KeyBack:
        // Press and release both arrive before the next frame is stepped.
        _input.backKey(true);
        _input.backKey(false);
        return true;
    case ScriptOp::KeyBackDown:
    case ScriptOp::KeyBackUp:
        _input.backKey(command.op == ScriptOp::KeyBackDown);
        return true;
    case ScriptOp::HostReward:
        _input.hostReward(command.cached, command.count);
        return true;
    case ScriptOp::HostBanner:
        _input.hostBanner();
        return true;
    case ScriptOp::Dump:
        return writeDump(command.file, error);
    case ScriptOp::Screenshot:
        return writeScreenshot(command.file, error);
    }
    return false;
}

bool ScriptPlayer::writeDump(const std::string& file, std::string& error) {
    std::string path;
    if (!outputPath(file, path, error))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << jsonText(dumpScene(_record), 2) << '\n';
    // A stream that failed to open stays failed through the writing, so this one test covers the
    // opening too.
    if (!out) {
        error = "cannot write the dump \"" + path + "\"";
        return false;
    }
    _dumps.push_back(path);
    return true;
}

bool ScriptPlayer::writeScreenshot(const std::string& file, std::string& error) {
    std::string path;
    if (!outputPath(file, path, error))
        return false;
    Director& director = Director::getInstance();
    // Draws first, so that the pixels read back come from the scene as the commands before this
    // one left it.
    director.drawScene();
    GLView* view = director.getOpenGLView();
    if (!view || !view->readFramePixels(_screenshot)) {
        error = "cannot read the frame back for the screenshot \"" + path + "\"";
        return false;
    }
    // The size is read before the call because takeData() gives the pixels away, and the order in
    // which arguments are evaluated is not fixed.
    const int width = _screenshot.getWidth();
    const int height = _screenshot.getHeight();
    if (std::string why;
        !PictureFileWriter::shared().write(path, width, height, _screenshot.takeData(), FastPngWriter::kLevel,
                                           FastPngWriter::kFilter, why)) {
        error = "cannot write the screenshot \"" + path + "\": " + why;
        return false;
    }
    // The name the script gave: a record does not depend on where a run's folder is.
    _record.addFileWritten(file);
    return true;
}
