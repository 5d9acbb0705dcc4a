/*
 * Brings the game, off-screen, to a scripted state and then steps it frame by frame. The
 * constructor starts the session and plays the first script, whose touches are first moved from
 * layout to window coordinates. Script playback and single steps both go through the same
 * TimedFrames, so its drawAndTime switch affects either. Failures are kept as text in _error.
 */
#include "GameFrames.h"

#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "toolkit/GameOther.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

// "down face 330 560": the point of the girl's layout, where the layout put it in this window.
std::string inLayoutSpace(const std::string& script) {
    static const std::regex point(R"(^(down|move|up|tap) (face|panel) (-?[0-9.]+) (-?[0-9.]+)$)");
    const Size win = Director::getInstance().getWinSize();
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        // Only a whole-line match is rewritten; other commands, including @NAME touches, pass
        // through unchanged.
        if (std::regex_match(line, match, point)) {
            float x = std::stof(match[3]), y = std::stof(match[4]);
            if (match[2] == "face") {
                const float scale = GameOther::getWindowSmallScale();
                // With a 1080 × 1920 window and a scale of 1.5, "face 330 560" becomes x = 540 -
                // 54 * 1.5 = 459 and y = 960 + 48 * 1.5 = 1032.
                x = win.width / 2 + (x - 384) * scale;
                y = win.height / 2 + (y - 512) * scale;
            } else {
                const float scale = GameOther::getWindwoWidthScale();
                x *= scale;
                y *= scale;
            }
            line = match[1].str() + " " + std::to_string(x) + " " + std::to_string(y);
        }
        out << line << '\n';
    }
    return out.str();
}

} // namespace

GameFrames::GameFrames(const std::string& script, RendererChoice renderer, int width, int height)
    : _output(std::filesystem::temp_directory_path() / ("velvira-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_output);
    Random::seed(1);
    FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    RunnerOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.renderer = renderer;
    options.photoDir = (_output / "photos").string();
    _session = std::make_unique<RunSession>(options);
    launchGame();
    // Stepping must not draw by itself, or a timed frame's drawing would also land in its step
    // time.
    Director::getInstance().setDrawsEveryFrame(false);
    if (!Director::getInstance().getOpenGLView())
        _error = "no off-screen view";
    else
        play(script);
}

bool GameFrames::play(const std::string& script) {
    Script parsed;
    ScriptError bad;
    // The conversion needs the window's size, so the constructor plays nothing without a view.
    if (!parseScript(inLayoutSpace(script), parsed, bad)) {
        _error = describeScriptError("bench", bad);
        return false;
    }
    ScriptPlayer player(_frames, _session->record(), _output.string());
    if (player.play(parsed) != ScriptPlayer::Outcome::Done) {
        _error = player.error();
        return false;
    }
    return true;
}

bool GameFrames::TimedFrames::advanceFrame() {
    if (!drawAndTime)
        return headless.advanceFrame();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool more = headless.advanceFrame();
    const Clock::time_point stepped = Clock::now();
    Director::getInstance().drawScene();
    glFlush();
    const Clock::time_point flushed = Clock::now();
    // Waiting after the last clock reading keeps this frame's rasterising out of its own times and
    // out of the next frame's.
    glFinish();
    ++times.frames;
    times.stepSeconds += std::chrono::duration<double>(stepped - start).count();
    times.drawSeconds += std::chrono::duration<double>(flushed - stepped).count();
    return more;
}

GameFrames::~GameFrames() {
    // The session was given a photo folder inside _output, so it ends before the folder is
    // removed. The error_code overload reports a failed removal without throwing out of the
    // destructor.
    _session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_output, ignored);
}
