// Frame cost headless at 1080 × 1920 through the SDL view, split into the main thread's submit time and
// the rasteriser's time, which runs on one thread here (LP_NUM_THREADS, unless set already).
// A synthetic busy scene: a full background and 200 rotated, tinted, half-transparent sprites of 256 px;
// the background alone (0 sprites) shows the fixed cost of a frame.
// Real game frames: the title screen with its particles, the skin-care room with a mask being painted,
// the show state. Each frame drawn is one more frame of game time.
// Screenshots as a script takes them (draw, read back, write the PNG), and the read-back and PNG alone.
#include "FrameTiming.h"
#include "GameFrames.h"

#include "EventRecord.h"
#include "FastPngWriter.h"
#include "FrameDriver.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlGLView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = GameFrames::kWidth;
constexpr int kHeight = GameFrames::kHeight;
constexpr int kSprites = 200;
constexpr int kSpriteSize = 256;

Texture2D* makeTexture(int width, int height, bool round) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            float dx = (x - width / 2.0f) / (width / 2.0f), dy = (y - height / 2.0f) / (height / 2.0f);
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 200;
            p[3] = !round || dx * dx + dy * dy <= 1.0f ? 255 : 0;
        }
    auto* texture = new Texture2D();
    texture->initWithRawData(rgba.data(), width, height);
    return texture;
}

Scene* busyScene(int count) {
    Scene* scene = Scene::create();
    Texture2D* background = makeTexture(kWidth, kHeight, false);
    Sprite* back = Sprite::createWithTexture(background);
    back->setAnchorPoint({0, 0});
    scene->addChild(back);
    Texture2D* item = makeTexture(kSpriteSize, kSpriteSize, true);
    Random::seed(1);
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(item);
        sprite->setPosition(static_cast<float>(Random::randomInt(0, kWidth)),
                            static_cast<float>(Random::randomInt(0, kHeight)));
        sprite->setRotation(Random::random01() * 360.0f);
        sprite->setColor({static_cast<std::uint8_t>(Random::randomInt(100, 255)),
                          static_cast<std::uint8_t>(Random::randomInt(100, 255)),
                          static_cast<std::uint8_t>(Random::randomInt(100, 255))});
        sprite->setOpacity(128);
        scene->addChild(sprite);
    }
    background->release();
    item->release();
    return scene;
}

// Before the first view is made.
void headlessOnOneRasterThread() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "1", 0);
}

// The first frames upload the textures and copy the steady pictures; what is timed is the frame after.
void warmUp(SdlGLView& view) {
    for (int frame = 0; frame < 2; ++frame)
        drawTimedFrame(view);
}

SdlGLView* frameView() {
    return dynamic_cast<SdlGLView*>(Director::getInstance().getOpenGLView());
}

void BM_BusySceneFrame(benchmark::State& state) {
    headlessOnOneRasterThread();
    Director& director = Director::getInstance();
    SdlGLView* view = SdlGLView::create("bench", {kWidth, kHeight, true});
    if (!view) {
        state.SkipWithError("no off-screen SDL view");
        return;
    }
    director.setOpenGLView(view);
    director.runWithScene(busyScene(static_cast<int>(state.range(0))));
    director.step(); // puts the scene on stage
    warmUp(*view);
    for (auto _ : state)
        recordFrame(state, drawTimedFrame(*view));
    addFrameCounters(state, *view);
    director.reset();
}

// Logo, then the title screen with its particles.
const char* const kTitle = "wait 2.5\n";
// The start button, the intro scroll, the mint puff held on the face and moved over it.
const char* const kSkincareMask = R"(wait 2.5
tap @begin2_start
wait 4
down 165 110
wait 0.2
move 330 560
move 384 600
move 438 560
wait 0.3
)";
// On through the rooms to the show state.
const char* const kShow = R"(wait 2.5
tap @begin2_start
wait 4
tap @pic:anniu3.png
wait 1.1
tap @pic:anniu4.png
wait 0.3
tap @pic:anniu2.png
wait 1.0
tap @pic:anniu2.png
wait 1.2
tap @pic:anniu2.png
wait 1.5
)";

// A game that could not play its way to the frame skips the benchmark, saying why.
bool started(benchmark::State& state, const GameFrames& game) {
    if (game.error().empty())
        return true;
    state.SkipWithError(game.error().c_str());
    return false;
}

void BM_GameFrame(benchmark::State& state, const char* script) {
    headlessOnOneRasterThread();
    GameFrames game(script);
    if (!started(state, game))
        return;
    SdlGLView* view = frameView();
    warmUp(*view);
    for (auto _ : state) {
        game.advance();
        recordFrame(state, drawTimedFrame(*view));
    }
    addFrameCounters(state, *view);
}

void BM_Screenshot(benchmark::State& state, const char* script) {
    headlessOnOneRasterThread();
    GameFrames game(script);
    Script shot;
    ScriptError bad;
    parseScript("screenshot bench-shot.png\n", shot, bad);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EventRecord record(nullptr, "");
    HeadlessFrames frames;
    ScriptPlayer player(frames, record, folder.string());
    if (!started(state, game))
        return;
    for (auto _ : state)
        if (player.play(shot) != ScriptPlayer::Outcome::Done)
            state.SkipWithError(player.error().c_str());
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(folder / "bench-shot.png"));
    std::filesystem::remove(folder / "bench-shot.png");
}

// What a screenshot adds to the frame it shows: the read-back and the PNG.
void BM_ScreenshotSave(benchmark::State& state, const char* script) {
    headlessOnOneRasterThread();
    GameFrames game(script);
    if (!started(state, game))
        return;
    SdlGLView* view = frameView();
    drawTimedFrame(*view);
    const std::string path = (std::filesystem::temp_directory_path() / "bench-save.png").string();
    Image picture;
    FastPngWriter writer;
    for (auto _ : state)
        if (!view->readFramePixels(picture) ||
            !writer.write(path, picture.getWidth(), picture.getHeight(), picture.getData()).empty())
            state.SkipWithError("cannot save the frame");
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_BusySceneFrame)
    ->Arg(0)
    ->Arg(kSprites)
    ->ArgName("sprites")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_GameFrame, title, kTitle)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_GameFrame, skincare_mask, kSkincareMask)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_GameFrame, show, kShow)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_Screenshot, title, kTitle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Screenshot, show, kShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScreenshotSave, title, kTitle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScreenshotSave, show, kShow)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
