// A busy scene: a full background and 200 rotated, tinted, half-transparent sprites of 256 px, drawn
// headless at 1080 × 1920 through the SDL view. Reported per frame, with the SDL renderer backend used;
// the background alone (0 sprites) shows the fixed cost of a frame.
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlGLView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

void BM_BusySceneFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Director& director = Director::getInstance();
    SdlGLView* view = SdlGLView::create("bench", {kWidth, kHeight, true});
    if (!view) {
        state.SkipWithError("no off-screen SDL view");
        return;
    }
    director.setOpenGLView(view);
    director.runWithScene(busyScene(static_cast<int>(state.range(0))));
    director.step(); // puts the scene on stage and uploads the textures
    auto& renderer = dynamic_cast<SdlRenderer&>(view->getRenderer());
    for (auto _ : state) {
        director.drawScene();
        // The GPU works behind the calls: wait for the frame to be finished.
        SDL_RenderFlush(renderer.getSdlRenderer());
        std::uint8_t pixel[4];
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer.getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.SetLabel("SDL renderer: " + view->getBackendName());
    director.reset();
}

} // namespace

BENCHMARK(BM_BusySceneFrame)
    ->Arg(0)
    ->Arg(kSprites)
    ->ArgName("sprites")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
