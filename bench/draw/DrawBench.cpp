// Frame cost headless, drawn by the GLES renderer and by SDL's (on OpenGL ES 2) side by side, split into
// the main thread's submit time and the rasteriser's time, which runs on one thread here (LP_NUM_THREADS,
// unless set already); the GLES renderer also counts its draw calls, what it drew with them (draws:
// pictures and colours), the vertices it gave them and the pixels it shaded (shaded_px, and screens: shaded
// pixels over the frame's).
// A synthetic busy scene: a full background and 200 rotated, tinted, half-transparent sprites of 256 px;
// the background alone (0 sprites) shows the fixed cost of a frame.
// Real game frames at 768 × 1024 and 1080 × 1920: the title screen with its particles, the skin-care room
// with a mask being painted, the makeup room with the eyeliner being drawn, the dress-up room with a list
// open, the show state with its fireworks, the magic-wand room with its drawer open and the photo screen.
// Each frame drawn is one more frame of game time; where a stroke goes on, the finger moves on with each
// frame. The whole frame as the director steps it on a screen (the game's step and the drawing up to the
// flush, the main thread's part) is timed for each of them too.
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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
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

// The first frames upload the textures; what is timed is the frame after.
void warmUp(GLView& view) {
    for (int frame = 0; frame < 2; ++frame)
        drawTimedFrame(view);
}

RendererChoice rendererOf(const benchmark::State& state, int argument) {
    return state.range(argument) == 0 ? RendererChoice::Gles : RendererChoice::Sdl;
}

void BM_BusySceneFrame(benchmark::State& state) {
    headlessOnOneRasterThread();
    Director& director = Director::getInstance();
    GLView* view = makeBenchView(rendererOf(state, 1), kWidth, kHeight);
    if (!view) {
        state.SkipWithError("no off-screen view");
        return;
    }
    director.setOpenGLView(view);
    director.runWithScene(busyScene(static_cast<int>(state.range(0))));
    director.step(); // puts the scene on stage
    warmUp(*view);
    for (auto _ : state)
        recordFrame(state, *view, drawTimedFrame(*view));
    addFrameCounters(state, *view);
    director.reset();
}

// A state worth drawing, and the touches that go on in it: `strokes` are played in turn, one before each
// frame drawn, each taking its frame.
struct GameState {
    std::string script;
    std::vector<std::string> strokes;
};

const std::string kToTheRooms = R"(wait 2.5
tap @begin2_start
wait 4
)";
const std::string kToMakeup = kToTheRooms + R"(tap @pic:anniu3.png
wait 1.1
tap @pic:anniu4.png
wait 0.3
tap @pic:anniu2.png
wait 1.0
)";
const std::string kToDressUp = kToMakeup + R"(tap @pic:anniu2.png
wait 1.2
)";
const std::string kToShow = kToDressUp + R"(tap @pic:anniu2.png
wait 1.5
)";
// One page on along a room's tool strip.
const std::string kNextPage = R"(down panel 384 30
move panel 84 30
up panel 84 30
wait 0.3
)";

// Logo, then the title screen with its particles.
const GameState kTitle{"wait 2.5\n", {}};
// The mint puff lifted from the strip and rubbed over the face.
const GameState kSkincareMask{kToTheRooms + R"(down panel 165 110
wait 0.2
move face 330 560
move face 384 600
)",
                              {"move face 438 560\nwait 1 frames\n", "move face 330 560\nwait 1 frames\n"}};
// Three pages on, the eyeliner pencil lifted and drawn to and fro along the upper lid.
const GameState kMakeupPainting{kToMakeup + "wait 3\n" + kNextPage + kNextPage + kNextPage +
                                    R"(down @eyeliner_pencil4
wait 0.2
move face 374 568
)",
                                {"move face 550 568\nwait 1 frames\n", "move face 374 568\nwait 1 frames\n"}};
// The dress list open on the side panel.
const GameState kDressUpList{kToDressUp + "tap @button3_dress\nwait 0.6\n", {}};
// The show state, its fireworks going.
const GameState kShow{kToShow, {}};
// The magic-wand room from the dress-up room's wand list, the stick drawer open.
const GameState kMagicWandDrawer{kToDressUp + R"(tap @button5_dress
wait 0.6
tap @pic:mofabang2_dressup.png
wait 1.2
tap @dibiananniu2_mofabang
wait 1.2
)",
                                 {}};
// The photo screen from the show state's menu.
const GameState kPhotoScreen{kToShow + R"(tap @pic:anniu3.png
wait 1.1
tap @pic:anniu8.png
wait 0.6
)",
                             {}};

// The window's size from the benchmark's argument: 0 for 768 × 1024, 1 for 1080 × 1920.
struct WindowSize {
    int width;
    int height;
};
WindowSize windowOf(const benchmark::State& state, int argument) {
    return state.range(argument) == 0 ? WindowSize{768, 1024} : WindowSize{kWidth, kHeight};
}

// A game that could not play its way to the frame skips the benchmark, saying why.
bool started(benchmark::State& state, const GameFrames& game) {
    if (game.error().empty())
        return true;
    state.SkipWithError(game.error().c_str());
    return false;
}

// One frame more of the state: the next of its strokes in turn, or a frame of game time where none go on.
void nextFrame(benchmark::State& state, GameFrames& game, const GameState& at, std::size_t& stroke) {
    if (at.strokes.empty())
        game.advance();
    else if (!game.play(at.strokes[stroke++ % at.strokes.size()]))
        state.SkipWithError(game.error().c_str());
}

void BM_GameFrame(benchmark::State& state, const GameState& at) {
    headlessOnOneRasterThread();
    const WindowSize window = windowOf(state, 1);
    GameFrames game(at.script, rendererOf(state, 0), window.width, window.height);
    if (!started(state, game))
        return;
    GLView* view = Director::getInstance().getOpenGLView();
    warmUp(*view);
    std::size_t stroke = 0;
    for (auto _ : state) {
        nextFrame(state, game, at, stroke);
        recordFrame(state, *view, drawTimedFrame(*view));
    }
    addFrameCounters(state, *view);
    if (state.counters.count("shaded_px"))
        state.counters["screens"] = // the sum of the frames' shaded pixels, as shaded_px is until reported
            benchmark::Counter(state.counters["shaded_px"].value /
                                   (static_cast<double>(window.width) * window.height),
                               benchmark::Counter::kAvgIterations);
}

// The whole frame of a state as Director::step runs it on a screen: the game's step (actions, particles,
// paint ticks and strokes) and the frame drawn, up to the flush; `step_us` and `draw_us` are its parts.
// Only the frames are timed, not the script lines that feed the strokes to them.
void BM_GameStep(benchmark::State& state, const GameState& at) {
    headlessOnOneRasterThread();
    const WindowSize window = windowOf(state, 0);
    GameFrames game(at.script, RendererChoice::Gles, window.width, window.height);
    if (!started(state, game))
        return;
    game.drawAndTimeFrames();
    game.advance(); // the first frame drawn uploads the textures
    game.takeFrameTimes();
    std::size_t stroke = 0;
    for (auto _ : state) {
        nextFrame(state, game, at, stroke);
        const GameFrames::FrameTimes times = game.takeFrameTimes();
        state.SetIterationTime(times.stepSeconds + times.drawSeconds);
        state.counters["frames"] += static_cast<double>(times.frames);
        state.counters["step_us"] += 1e6 * times.stepSeconds;
        state.counters["draw_us"] += 1e6 * times.drawSeconds;
    }
    for (const char* name : {"frames", "step_us", "draw_us"})
        state.counters[name] = benchmark::Counter(state.counters[name], benchmark::Counter::kAvgIterations);
}

void BM_Screenshot(benchmark::State& state, const GameState& at) {
    headlessOnOneRasterThread();
    GameFrames game(at.script, rendererOf(state, 0), kWidth, kHeight);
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
void BM_ScreenshotSave(benchmark::State& state, const GameState& at) {
    headlessOnOneRasterThread();
    GameFrames game(at.script, rendererOf(state, 0), kWidth, kHeight);
    if (!started(state, game))
        return;
    GLView* view = Director::getInstance().getOpenGLView();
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

// renderer: 0 GLES, 1 SDL; window: 0 768 × 1024, 1 1080 × 1920.
void bothRenderers(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"renderer", "window"})
        ->ArgsProduct({{0, 1}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}
void bothWindows(benchmark::internal::Benchmark* bench) {
    bench->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();
}

} // namespace

BENCHMARK(BM_BusySceneFrame)
    ->ArgNames({"sprites", "renderer"})
    ->ArgsProduct({{0, kSprites}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_GameFrame, title, kTitle)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, skincare_mask, kSkincareMask)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, makeup_painting, kMakeupPainting)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, dressup_list, kDressUpList)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, show, kShow)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, magicwand_drawer, kMagicWandDrawer)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameFrame, photo_screen, kPhotoScreen)->Apply(bothRenderers);
BENCHMARK_CAPTURE(BM_GameStep, title, kTitle)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, skincare_mask, kSkincareMask)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, makeup_painting, kMakeupPainting)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, dressup_list, kDressUpList)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, show, kShow)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, magicwand_drawer, kMagicWandDrawer)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_GameStep, photo_screen, kPhotoScreen)->Apply(bothWindows);
BENCHMARK_CAPTURE(BM_Screenshot, title, kTitle)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Screenshot, show, kShow)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScreenshotSave, title, kTitle)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScreenshotSave, show, kShow)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
