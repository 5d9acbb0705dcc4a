#include "ScriptPlayer.h"

#include "EventRecord.h"
#include "FrameDriver.h"
#include "GameInput.h"
#include "NodeFinder.h"
#include "SceneDump.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

ScriptPlayer::ScriptPlayer(FrameDriver& frames, GameInput& input, EventRecord& record, std::string outputDir)
    : _frames(frames), _input(input), _record(record), _outputDir(std::move(outputDir)) {}

ScriptPlayer::Outcome ScriptPlayer::play(const Script& script) {
    begin(script);
    for (;;) {
        Outcome outcome = next();
        if (outcome != Outcome::FrameDue)
            return outcome;
        if (!_frames.advanceFrame())
            return Outcome::Stopped;
    }
}

void ScriptPlayer::begin(const Script& script) {
    _script = &script;
    _nextCommand = 0;
    _framesDue = 0;
}

ScriptPlayer::Outcome ScriptPlayer::next() {
    while (_framesDue == 0) {
        if (!_script || _nextCommand == _script->commands.size())
            return Outcome::Done;
        const ScriptCommand& command = _script->commands[_nextCommand++];
        std::string error;
        if (!run(command, error)) {
            _error = describeScriptError(_script->fileName, {command.line, error});
            _script = nullptr;
            return Outcome::BadLine;
        }
    }
    --_framesDue;
    return Outcome::FrameDue;
}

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

std::string ScriptPlayer::outputPath(const std::string& file) const {
    fs::path path(file);
    return path.is_absolute() || _outputDir.empty() ? path.string() : (fs::path(_outputDir) / path).string();
}

bool ScriptPlayer::run(const ScriptCommand& command, std::string& error) {
    auto touch = [&](TouchPhase phase) {
        Vec2 world;
        if (!resolve(command.point, world, error))
            return false;
        _input.touch(phase, world);
        if (command.op == ScriptOp::Tap)
            _input.touch(TouchPhase::Ended, world);
        return true;
    };
    switch (command.op) {
    case ScriptOp::Wait:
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
    std::string path = outputPath(file);
    nlohmann::ordered_json dump = dumpScene(_record.events());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << jsonText(dump, 2) << '\n';
    if (!out) {
        error = "cannot write the dump \"" + path + "\"";
        return false;
    }
    _dumps.push_back({path, std::move(dump)});
    return true;
}

bool ScriptPlayer::writeScreenshot(const std::string& file, std::string& error) {
    std::string path = outputPath(file);
    Director& director = Director::getInstance();
    director.drawScene();
    GLView* view = director.getOpenGLView();
    if (!view || !view->readFramePixels(_screenshot)) {
        error = "cannot read the frame back for the screenshot \"" + path + "\"";
        return false;
    }
    if (const std::string why =
            _pngWriter.write(path, _screenshot.getWidth(), _screenshot.getHeight(), _screenshot.getData());
        !why.empty()) {
        error = "cannot write the screenshot \"" + path + "\": " + why;
        return false;
    }
    // The name the script gave: a record does not depend on where a run's folder is.
    _record.addFileWritten(file);
    return true;
}
