#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "support/SoundAnalysis.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace velvira_test {

struct ScriptRunOptions {
    std::string assets; // empty: the placeholder pack built with the project
    int width = 768;
    int height = 1024;
    std::uint32_t seed = 1;
    int rewardCount = 0;
    std::string photoDir; // empty: "photos" in the run's folder
    // Plays through the OpenAL backend on its loopback device, as VELVIRA_AUDIO_CAPTURE does: each
    // frame renders exactly its 1/60 s of sound (800 samples at 48 kHz) after the frame's game, so
    // what a frame starts is heard from the first sample of that frame's block.
    bool hearSound = false;
};

struct ScriptRun {
    int exitStatus = 0;
    std::string error;
    // Every dump the script wrote, read back from its file, in the order written.
    std::vector<nlohmann::json> dumps;
    // The whole event record, read back from the run's record file.
    nlohmann::json events = nlohmann::json::array();
    // Nodes still alive once the run had ended and shut the game down: what the game kept past its end.
    std::size_t nodesLeft = 0;
    // What was heard, when the options asked for it. The frame that takes the game's clock from t to
    // t + 1/60 s renders the samples from t to t + 1/60 s: a sound whose event says t starts within a
    // frame of t (touches are handled at a frame's start, timers and actions at its end).
    Mix sound;
    // Where the script's relative files were written; kept while this result lives.
    std::shared_ptr<TempFolder> folder;

    std::string file(const std::string& name) const { return folder->file(name); }
    // The events of one kind ("host", "sound", "log", "file").
    std::vector<nlohmann::json> eventsOf(const std::string& kind) const;
};

// Plays a script in-process, headless, as `velvira --headless --script FILE` would, with its relative
// output files in a fresh folder. The engine is left clean for the next test. As in a real start-up the
// first scene goes on stage with the first frame, so a script usually begins with a `wait`.
ScriptRun runScript(const std::string& scriptText, const ScriptRunOptions& options = {});

// The first node (depth first, in child order) of a dumped scene whose field `key` equals `value`.
const nlohmann::json* findDumpedNode(const nlohmann::json& node, const std::string& key,
                                     const nlohmann::json& value);

// Pictures for tests: writes a PNG whose pixel (x, y), y from the top, is colour(x, y).
void writePicture(const std::string& path, int width, int height,
                  const std::function<engine::Color4B(int x, int y)>& colour);
// Reads a PNG; an empty image when it cannot be read.
void readPicture(const std::string& path, engine::Image& out);
// The pixel covering world point (x, y) of a picture of the world (origin bottom-left).
engine::Color4B worldPixel(const engine::Image& picture, int x, int y);
// Each channel within `tolerance`.
bool closeTo(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 3);

} // namespace velvira_test

namespace engine {
// Readable colours in test failures.
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine
