// The worst frame of each move between rooms on a first visit, the real game played headless: what
// the main thread pays for building the next room's scene (its layouts, pictures and the list icons
// its opening makes) in the frame that builds it. `prefetch:0` drops the pictures the game asks to
// have decoded ahead as soon as it asks, which gives the cost without decoding ahead.
#include "FrameDriver.h"
#include "RunSession.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A move: the script that starts it (played untimed, its last command the touch that starts the
// move), then frames timed one by one until the next room has opened.
struct Move {
    const char* room;
    const char* script;
    long frames;
};

constexpr Move kMoves[] = {
    {"title", "", 150}, // the logo, then the title
    {"skincare", "tap @begin2_start", 240},
    {"makeup", "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu4.png\nwait 0.3\ntap @pic:anniu2.png", 240},
    {"dressup", "tap @pic:anniu2.png", 120},
    {"magicwand", "tap @button5_dress\nwait 0.6\ntap @pic:mofabang2_dressup.png", 120},
};

class RoomChanges {
  public:
    RoomChanges(int width, int height)
        : _output(std::filesystem::temp_directory_path() /
                  ("velvira-bench-rooms-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_output);
        engine::Random::seed(1);
        engine::FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
        RunnerOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        options.photoDir = (_output / "photos").string();
        _session = std::make_unique<RunSession>(options);
        launchGame();
        engine::Director::getInstance().setDrawsEveryFrame(false);
    }
    ~RoomChanges() {
        _session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_output, ignored);
    }

    bool play(const std::string& script, std::string& error) {
        Script parsed;
        ScriptError bad;
        if (!parseScript(script, parsed, bad)) {
            error = describeScriptError("bench", bad);
            return false;
        }
        ScriptPlayer player(_frames, _session->record(), _output.string());
        if (player.play(parsed) != ScriptPlayer::Outcome::Done) {
            error = player.error();
            return false;
        }
        return true;
    }

    // The longest of `count` frames, in milliseconds; without prefetching, what the first frame
    // asked to have decoded ahead is dropped after it.
    double worstFrame(long count, bool prefetch) {
        double worst = 0;
        for (long frame = 0; frame < count; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            _frames.advanceFrame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
            if (frame == 0 && !prefetch)
                engine::Director::getInstance().getTextureCache().prefetch({});
        }
        return worst;
    }

  private:
    std::filesystem::path _output;
    std::unique_ptr<RunSession> _session;
    HeadlessFrames _frames;
};

void BM_RoomChangeWorstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool prefetch = state.range(2) != 0;
    std::vector<std::vector<double>> worst(std::size(kMoves));
    for (auto _ : state) {
        RoomChanges game(width, height);
        for (std::size_t move = 0; move < std::size(kMoves); ++move) {
            std::string error;
            if (!game.play(kMoves[move].script, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            worst[move].push_back(game.worstFrame(kMoves[move].frames, prefetch));
        }
    }
    // The median over the iterations, each a fresh game.
    for (std::size_t move = 0; move < std::size(kMoves); ++move) {
        std::vector<double>& times = worst[move];
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                         times.end());
        state.counters[std::string(kMoves[move].room) + "_ms"] = times[times.size() / 2];
    }
}
BENCHMARK(BM_RoomChangeWorstFrame)
    ->ArgNames({"width", "height", "prefetch"})
    ->ArgsProduct({{768}, {1024}, {0, 1}})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace
