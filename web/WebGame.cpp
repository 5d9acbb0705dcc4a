#include "WebGame.h"

#include "LaunchGame.h"
#include "WebPage.h"
#include "app/HostCallbacks.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/openal/GameSoundOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameEnd.h"
#include "engine/web/WebGLView.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

using namespace engine;

namespace {
// Where the page's script writes its screenshots and dumps, in the page's file system.
constexpr const char* kScriptOutput = "/shots";
constexpr const char* kPhotos = "/photos";
} // namespace

bool WebFrames::advanceFrame() {
    if (_host.isQuitRequested())
        return false;
    _host.deliverCallbacks(_input);
    _input.stepFrame();
    return !_host.isQuitRequested();
}

std::unique_ptr<WebGame> WebGame::start(const RunnerOptions& commandLine, std::string& error) {
    std::optional<Script> script;
    if (!commandLine.script.empty()) {
        script.emplace();
        if (!readScriptFile(commandLine.script, *script, error))
            return nullptr;
    }
    const RunnerOptions options = script ? withScriptHead(commandLine, script->head) : commandLine;
    std::unique_ptr<WebGame> game(new WebGame(options, std::move(script)));
    if (!game->launch(error))
        return nullptr;
    return game;
}

DesktopHost* WebGame::installHost(const std::string& photoDir, HostDialogs& dialogs) {
    auto host = std::make_unique<DesktopHost>(photoDir, &dialogs);
    DesktopHost* installed = host.get();
    NativeBridge::setInstance(std::move(host));
    return installed;
}

WebGame::WebGame(const RunnerOptions& options, std::optional<Script> script)
    : _options(options), _script(std::move(script)), _host(installHost(kPhotos, _dialogs)),
      _record(std::make_unique<EventRecord>(_host, "")), _frames(*_host, _input),
      _player(_frames, _input, *_record, kScriptOutput) {}

WebGame::~WebGame() {
    _webInput.reset(); // the page's listeners first: no input reaches a game on its way out
    // The record listens to the host and the sound until they go.
    endGame(HostBridgeAtEnd::Removed, [this] { _record.reset(); });
}

bool WebGame::launch(std::string& error) {
    // Without a seed the clock picks one; the page's log says which, so that the run can be played again.
    const std::uint32_t seed = _options.seed.value_or(
        static_cast<std::uint32_t>(std::time(nullptr)) ^
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0)));
    if (!_options.seed)
        emscripten_log(EM_LOG_CONSOLE, "velvira: seed %u (add seed=%u to the address to play this run again)",
                       seed, seed);
    Random::seed(seed);
    std::error_code ec;
    std::filesystem::create_directories(kScriptOutput, ec);
    FileUtils::getInstance().setAssetRoot(_options.assets);
    useWebGLView("#canvas", _options.width, _options.height);
    // The browser lets the sound start at the player's first touch or key (the context resumes then).
    installGameSoundOutput(true);
    launchGame();
    if (!dynamic_cast<WebGLView*>(Director::getInstance().getOpenGLView())) {
        error = "this browser gives no WebGL context";
        return false;
    }
    // Drawn once an animation frame, however many steps it took.
    Director::getInstance().setDrawsEveryFrame(false);
    // A page's host offers reward videos as a window's does; a script plays as the headless runner
    // does, with none unless it says otherwise.
    _rewardCount = _options.rewardCount.value_or(_script ? 0 : kWindowRewardVideos);
    if (_rewardCount > 0)
        HostCallbacks::rewardCacheDone(true, _rewardCount);
    _webInput = std::make_unique<WebInput>(_input, _options.height);
    if (_script) {
        _playingScript = true;
        _webInput->setHeld(true);
        _player.begin(*_script);
    } else {
        _host->makeCallbacks(_rewardCount);
    }
    return true;
}

void WebGame::endScript(ScriptPlayer::Outcome outcome) {
    _playingScript = false;
    _webInput->setHeld(false);
    _host->makeCallbacks(_rewardCount);
    web_page::scriptEnded(outcome == ScriptPlayer::Outcome::BadLine ? _player.error() : std::string());
}

void WebGame::tick(double nowMs) {
    if (_ended || !_visible)
        return;
    const double began = emscripten_get_now();
    const int steps = _clock.stepsFor(static_cast<std::int64_t>(nowMs * 1e6));
    for (int i = 0; i < steps; ++i) {
        if (_playingScript) {
            const ScriptPlayer::Outcome outcome = _player.next();
            if (outcome != ScriptPlayer::Outcome::FrameDue)
                endScript(outcome);
        }
        if (!_frames.advanceFrame()) {
            _ended = true;
            web_page::gameEnded("Thanks for playing Velvira.");
            return;
        }
    }
    if (steps > 0)
        Director::getInstance().drawScene();
    const double busy = emscripten_get_now() - began;
    ++_stats.ticks;
    _stats.steps += static_cast<std::uint64_t>(steps);
    _stats.busyMs += busy;
    _stats.longestMs = std::max(_stats.longestMs, busy);
}

void WebGame::setVisible(bool visible) {
    if (visible == _visible || _ended)
        return;
    _visible = visible;
    Application* app = Application::getInstance();
    if (!visible) {
        app->applicationDidEnterBackground();
        return;
    }
    _clock.restart();
    app->applicationWillEnterForeground();
}
