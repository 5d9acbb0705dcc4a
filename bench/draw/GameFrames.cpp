#include "GameFrames.h"

#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"

#include <regex>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

// "down 165 110" in the demo's 768 × 1024 window becomes the same place in the bench's frame.
std::string scaledToFrame(const std::string& script) {
    static const std::regex point(R"(^(down|move|up|tap) (-?[0-9.]+) (-?[0-9.]+)$)");
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_match(line, match, point))
            line = match[1].str() + " " + std::to_string(std::stof(match[2]) * GameFrames::kWidth / 768) +
                   " " + std::to_string(std::stof(match[3]) * GameFrames::kHeight / 1024);
        out << line << '\n';
    }
    return out.str();
}

} // namespace

GameFrames::GameFrames(const std::string& script)
    : _output(std::filesystem::temp_directory_path() / ("velvira-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_output);
    Random::seed(1);
    FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    RunnerOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.photoDir = (_output / "photos").string();
    _session = std::make_unique<RunSession>(options);
    launchGame();
    Director::getInstance().setDrawsEveryFrame(false);

    Script parsed;
    ScriptError bad;
    if (!parseScript(scaledToFrame(script), parsed, bad)) {
        _error = describeScriptError("bench", bad);
        return;
    }
    ScriptPlayer player(_frames, _session->record(), _output.string());
    if (player.play(parsed) != ScriptPlayer::Outcome::Done)
        _error = player.error();
    else if (!Director::getInstance().getOpenGLView())
        _error = "no off-screen view";
}

GameFrames::~GameFrames() {
    _session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_output, ignored);
}
