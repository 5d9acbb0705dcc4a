#include "FrameTiming.h"

#include "engine/director/Director.h"

#include <chrono>
#include <cstdint>

using Clock = std::chrono::steady_clock;

namespace {
double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}
} // namespace

FrameTimes drawTimedFrame(engine::SdlGLView& view) {
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(view.getRenderer());
    SDL_Renderer* sdl = renderer.getSdlRenderer();
    const Clock::time_point start = Clock::now();
    engine::Director::getInstance().drawScene();
    SDL_RenderFlush(sdl);
    const Clock::time_point submitted = Clock::now();
    // Reading a pixel of the frame waits for all of it.
    std::uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_SetRenderTarget(sdl, view.getFrameTexture());
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    SDL_SetRenderTarget(sdl, nullptr);
    benchmark::DoNotOptimize(pixel);
    const Clock::time_point finished = Clock::now();
    return {secondsBetween(start, submitted), secondsBetween(submitted, finished)};
}

void recordFrame(benchmark::State& state, const FrameTimes& times) {
    state.SetIterationTime(times.submitSeconds + times.rasterSeconds);
    state.counters["submit_ms"] += 1000 * times.submitSeconds;
    state.counters["raster_ms"] += 1000 * times.rasterSeconds;
}

void addFrameCounters(benchmark::State& state, engine::SdlGLView& view) {
    for (const char* name : {"submit_ms", "raster_ms"})
        state.counters[name] = benchmark::Counter(state.counters[name], benchmark::Counter::kAvgIterations);
    state.SetLabel("SDL renderer: " + view.getBackendName());
}
