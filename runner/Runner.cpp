#include "Runner.h"

#include "DesktopHost.h"
#include "EventRecord.h"
#include "FrameDriver.h"
#include "RunSession.h"
#include "SdlHostDialogs.h"
#include "WindowFrames.h"
#include "app/HostCallbacks.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/sdl/SdlGLView.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::optional<Script> loadScript(const std::string& file, RunResult& result) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.exitStatus = kExitBadScript;
        result.error = file + ": cannot read the script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Script script;
    script.fileName = file;
    ScriptError error;
    if (!parseScript(text.str(), script, error)) {
        result.exitStatus = kExitBadScript;
        result.error = describeScriptError(file, error);
        return std::nullopt;
    }
    return script;
}

std::uint32_t chooseSeed(const RunnerOptions& options) {
    if (options.seed)
        return *options.seed;
    auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::fprintf(stderr, "velvira: seed %u (give --seed %u to play this run again)\n", seed, seed);
    return seed;
}

} // namespace

RunResult runVelvira(const RunnerOptions& options) {
    RunResult result;
    std::error_code ec;
    if (!fs::is_directory(options.assets, ec)) {
        result.exitStatus = kExitUsage;
        result.error = "no asset folder \"" + options.assets + "\"";
        return result;
    }
    std::optional<Script> script;
    if (!options.script.empty() && !(script = loadScript(options.script, result)))
        return result;

    Random::seed(chooseSeed(options));
    FileUtils::getInstance().setAssetRoot(options.assets);
    RunSession session(options);
    if (!session.record().isWriting()) {
        result.exitStatus = kExitFailure;
        result.error = "cannot write the record \"" + options.record + "\"";
        return result;
    }
    launchGame();
    // Headless, time advances only as the script says and pictures are drawn only when it takes one.
    if (options.headless)
        Director::getInstance().setDrawsEveryFrame(false);
    auto* view = dynamic_cast<SdlGLView*>(Director::getInstance().getOpenGLView());
    if (!view) {
        result.exitStatus = kExitFailure;
        result.error = options.headless ? "cannot make an off-screen surface" : "cannot open a window";
        result.events = session.record().events();
        return result;
    }
    std::optional<SdlHostDialogs> dialogs;
    if (!options.headless) {
        dialogs.emplace(view->getWindow());
        session.host().setDialogs(&*dialogs);
    }
    if (options.rewardCount > 0)
        HostCallbacks::rewardCacheDone(true, options.rewardCount);

    HeadlessFrames headlessFrames;
    std::optional<WindowFrames> windowFrames;
    if (!options.headless)
        windowFrames.emplace(options.height, session.host());
    FrameDriver& frames = windowFrames ? static_cast<FrameDriver&>(*windowFrames) : headlessFrames;

    ScriptPlayer player(frames, session.record(), options.outputDir);
    ScriptPlayer::Outcome outcome = script ? player.play(*script) : ScriptPlayer::Outcome::Done;
    if (outcome == ScriptPlayer::Outcome::BadLine || outcome == ScriptPlayer::Outcome::WriteFailed) {
        result.exitStatus = outcome == ScriptPlayer::Outcome::BadLine ? kExitBadScript : kExitFailure;
        result.error = player.error();
    } else if (outcome == ScriptPlayer::Outcome::Done && windowFrames) {
        windowFrames->runInteractive();
    }
    session.host().setDialogs(nullptr);
    result.dumps = player.dumps();
    result.events = session.record().events();
    return result;
}

int velviraMain(const std::vector<std::string>& arguments) {
    ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velvira: %s\n%s", parsed.error.c_str(), usageText().c_str());
        return kExitUsage;
    }
    if (parsed.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitOk;
    }
    RunResult result = runVelvira(parsed.options);
    if (!result.error.empty())
        std::fprintf(stderr, "velvira: %s\n", result.error.c_str());
    if (result.exitStatus == kExitUsage)
        std::fputs(usageText().c_str(), stderr);
    return result.exitStatus;
}
