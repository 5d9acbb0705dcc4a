/*
 * Plays a script through the whole game in-process and gathers what the run left behind. The
 * script goes into a fresh folder, the game runs from it, and the dumps, the event record and the
 * sound are read back from their files into one ScriptRun. The game keeps process-wide state, so
 * it is reset both before and after the run. The remaining functions help tests to judge a result:
 * they search a dumped scene, write and read PNG pictures, and compare colours.
 */
#include "support/ScriptRun.h"

#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"

#include "Runner.h"
#include "SceneDump.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/image/PngCodec.h"
#include "engine/openal/GameSoundOutput.h"
#include "engine/scene/Node.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velvira_test {

std::vector<nlohmann::json> ScriptRun::eventsOf(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    // Each event must carry "kind": the const operator[] of nlohmann::json cannot add a missing
    // key, so the key has to be there.
    for (const auto& event : events)
        if (event["kind"] == kind)
            out.push_back(event);
    return out;
}

ScriptRun runScript(const std::string& scriptText, const ScriptRunOptions& options) {
    keepGraphicsDriversLoaded(); // headless: SDL's off-screen video driver, no display needed
    resetGameStatics();
    ScriptRun run;
    run.folder = std::make_shared<TempFolder>();
    std::string scriptPath = run.file("test.script");
    // The stream is a temporary, closed at the end of this statement, so the whole script is on
    // disk before the run opens it.
    std::ofstream(scriptPath, std::ios::binary) << scriptText;

    RunnerOptions runner;
    runner.assets = options.assets.empty() ? defaultAssetFolder() : options.assets;
    runner.width = options.width;
    runner.height = options.height;
    runner.headless = true;
    runner.script = scriptPath;
    runner.seed = options.seed;
    runner.photoDir = options.photoDir.empty() ? run.file("photos") : options.photoDir;
    runner.rewardCount = options.rewardCount;
    runner.outputDir = run.folder->path().string();
    // The whole record is in its file: dumps hold only the events since the one before.
    runner.record = run.file("record.jsonl");

    const std::string soundFile = run.file("sound.wav");
    // The variable belongs to the whole process: it must be set before the run and is taken away
    // after it, or later runs would inherit it.
    if (options.hearSound)
        setenv(engine::kSoundCaptureVariable, soundFile.c_str(), 1);
    RunResult result = runVelvira(runner);
    if (options.hearSound) {
        unsetenv(engine::kSoundCaptureVariable);
        run.sound = readMix(soundFile);
    }
    // Counted before the reset below, which would free the nodes the statics still hold and so
    // hide them from the test.
    run.nodesLeft = engine::Node::getLiveCount();
    run.exitStatus = result.exitStatus;
    run.error = result.error;
    for (const std::string& path : result.dumps) {
        // A missing or broken dump makes parse throw, so it fails the test instead of being passed
        // over.
        std::ifstream in(path, std::ios::binary);
        run.dumps.push_back(nlohmann::json::parse(in));
    }
    std::ifstream record(runner.record, std::ios::binary);
    for (std::string line; std::getline(record, line);)
        run.events.push_back(nlohmann::json::parse(line));
    resetGameStatics(); // lets go of what the game kept, such as the title screen's stars
    engine::Log::clear();
    engine::FileUtils::getInstance().setAssetRoot(".");
    return run;
}

// A node is tested before its children, which gives the depth-first order. The pointer leads into
// the caller's dump and is valid only while that dump lives. Anything that is not an object, or
// has no "children", ends its branch.
const nlohmann::json* findDumpedNode(const nlohmann::json& node, const std::string& key,
                                     const nlohmann::json& value) {
    if (node.is_object() && node.contains(key) && node[key] == value)
        return &node;
    if (!node.is_object() || !node.contains("children"))
        return nullptr;
    for (const auto& child : node["children"])
        if (const nlohmann::json* found = findDumpedNode(child, key, value))
            return found;
    return nullptr;
}

// Pixels go in row by row from the top, four bytes each: in a picture 2 wide, pixel (1, 0) takes
// bytes 4 to 7 and pixel (0, 1) bytes 8 to 11.
void writePicture(const std::string& path, int width, int height,
                  const std::function<engine::Color4B(int x, int y)>& colour) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color4B c = colour(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    engine::encodePngFile(path, width, height, rgba.data());
}

void readPicture(const std::string& path, engine::Image& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::DecodedPicture picture = engine::decodePng(bytes);
    // On an error `out` is left as the caller passed it, so pass a fresh image to tell a failed
    // read from an earlier picture.
    if (picture.error.empty())
        out.initWithRawData(picture.rgba.data(), picture.width, picture.height);
}

engine::Color4B worldPixel(const engine::Image& picture, int x, int y) {
    // World y counts upwards and rows count downwards: in a picture 1024 high, y = 0 is row 1023
    // and y = 1023 is row 0. A point outside the picture gives transparent black.
    int row = picture.getHeight() - 1 - y;
    if (x < 0 || row < 0 || x >= picture.getWidth() || row >= picture.getHeight())
        return {0, 0, 0, 0};
    const std::uint8_t* p = picture.getData() + (static_cast<std::size_t>(row) * picture.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Alpha counts like the colours. With a tolerance of 3, 250 against 253 passes and 250 against 254
// fails.
bool closeTo(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance) {
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
           near(actual.a, expected.a);
}

} // namespace velvira_test
