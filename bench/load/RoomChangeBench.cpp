// The worst frame of each move between rooms on a first visit, the real game played headless: what
// the main thread pays for building the next room's scene (its layouts, pictures and the list icons
// its opening makes) in the frame that builds it, and for what the room does as it is left (the
// makeup room's face capture). `prefetch:0` drops the pictures the game asks to have decoded ahead as
// soon as it asks, which gives the cost without decoding ahead.
// `drawn:0` draws no frame, as headless runs do: GL then starts in whatever first draws (the face
// capture), with every texture it needs still to upload. `drawn:1` draws every frame as the game
// does, so GL is warm and each picture is uploaded when it first shows; then `ROOM_ms` is the frame's
// game step (scene changes, captures) and `ROOM_drawn_ms` the step with the frame's drawing up to the
// flush, the main thread's whole frame. The rasteriser's work is waited for between frames, untimed,
// and the frames keep a 60 Hz pace, so the pictures decoded ahead get the time a real move gives them.
#include "FrameDriver.h"
#include "RunSession.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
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
    RoomChanges(int width, int height, bool drawn)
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
        engine::Director::getInstance().setDrawsEveryFrame(drawn);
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

    struct Worst {
        double step = 0;  // ms
        double frame = 0; // ms, the step and the frame's drawing
    };
    // The longest of `count` frames; without prefetching, what the first frame asked to have decoded
    // ahead is dropped after it.
    Worst worstFrames(long count, bool prefetch) {
        using Clock = std::chrono::steady_clock;
        engine::Director& director = engine::Director::getInstance();
        const bool drawn = director.drawsEveryFrame();
        director.setDrawsEveryFrame(false);
        // The script's frames were drawn unpaced: their pictures are finished first, or the move's first
        // upload into a texture they use would wait for all of them.
        if (drawn)
            glFinish();
        Worst worst;
        for (long frame = 0; frame < count; ++frame) {
            const Clock::time_point start = Clock::now();
            _frames.advanceFrame();
            const Clock::time_point stepped = Clock::now();
            if (drawn) {
                director.drawScene();
                glFlush();
            }
            const Clock::time_point drawnAt = Clock::now();
            if (drawn) {
                // As on a screen at 60 Hz: the picture is finished, and the next frame starts no sooner
                // than its 1/60 s after this one, which the threads decoding ahead have meanwhile.
                glFinish();
                std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
            }
            worst.step =
                std::max(worst.step, std::chrono::duration<double, std::milli>(stepped - start).count());
            worst.frame =
                std::max(worst.frame, std::chrono::duration<double, std::milli>(drawnAt - start).count());
            if (frame == 0 && !prefetch)
                director.getTextureCache().prefetch({});
        }
        director.setDrawsEveryFrame(drawn);
        return worst;
    }

  private:
    std::filesystem::path _output;
    std::unique_ptr<RunSession> _session;
    HeadlessFrames _frames;
};

double medianOf(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
}

void BM_RoomChangeWorstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool prefetch = state.range(2) != 0;
    const bool drawn = state.range(3) != 0;
    if (drawn)
        setenv("LP_NUM_THREADS", "1", 0); // the rasteriser on one thread, as bench_draw has it
    std::vector<std::vector<double>> steps(std::size(kMoves));
    std::vector<std::vector<double>> frames(std::size(kMoves));
    for (auto _ : state) {
        RoomChanges game(width, height, drawn);
        for (std::size_t move = 0; move < std::size(kMoves); ++move) {
            std::string error;
            if (!game.play(kMoves[move].script, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            const RoomChanges::Worst worst = game.worstFrames(kMoves[move].frames, prefetch);
            steps[move].push_back(worst.step);
            frames[move].push_back(worst.frame);
        }
    }
    // The median over the iterations, each a fresh game.
    for (std::size_t move = 0; move < std::size(kMoves); ++move) {
        state.counters[std::string(kMoves[move].room) + "_ms"] = medianOf(steps[move]);
        if (drawn)
            state.counters[std::string(kMoves[move].room) + "_drawn_ms"] = medianOf(frames[move]);
    }
}
BENCHMARK(BM_RoomChangeWorstFrame)
    ->ArgNames({"width", "height", "prefetch", "drawn"})
    ->Args({768, 1024, 0, 0})
    ->Args({768, 1024, 1, 0})
    ->Args({1080, 1920, 0, 0})
    ->Args({1080, 1920, 1, 0})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
// Drawn frames take the software rasteriser a while: fewer fresh games.
BENCHMARK(BM_RoomChangeWorstFrame)
    ->ArgNames({"width", "height", "prefetch", "drawn"})
    ->Args({768, 1024, 1, 1})
    ->Args({1080, 1920, 1, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
