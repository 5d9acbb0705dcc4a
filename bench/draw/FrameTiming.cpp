/*
 * Times single frames drawn through either renderer, split into submitting the work and waiting
 * for its pixels. The environment is set before makeBenchView picks a view; drawTimedFrame then
 * measures a frame and recordFrame adds it to the benchmark's counters, which stay plain sums
 * until addFrameCounters marks them for averaging. The view's dynamic type decides how to flush,
 * how to wait and which counters exist.
 */
#include "FrameTiming.h"

#include "engine/director/Director.h"
#include "engine/gles/EglGLView.h"
#include "engine/sdl/SdlGLView.h"
#include "engine/sdl/SdlRenderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

using Clock = std::chrono::steady_clock;
using namespace engine;

namespace {
double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Reading a pixel of the frame waits for all of it.
void waitForSdlFrame(SdlGLView& view) {
    SDL_Renderer* sdl = dynamic_cast<SdlRenderer&>(view.getRenderer()).getSdlRenderer();
    std::uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    // SDL reads from the current render target, so the frame's texture is bound for the read and
    // the default target put back afterwards.
    SDL_SetRenderTarget(sdl, view.getFrameTexture());
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    SDL_SetRenderTarget(sdl, nullptr);
    benchmark::DoNotOptimize(pixel);
}
} // namespace

void headlessOnOneRasterThread() {
    // The last argument, 0, keeps a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "opengles2", 0);
    setenv("LP_NUM_THREADS", "1", 0);
}

GLView* makeBenchView(RendererChoice renderer, int width, int height) {
    if (renderer == RendererChoice::Gles)
        return EglGLView::create("bench", width, height);
    return SdlGLView::create("bench", {width, height, true});
}

FrameTimes drawTimedFrame(GLView& view) {
    auto* sdl = dynamic_cast<SdlGLView*>(&view);
    const Clock::time_point start = Clock::now();
    Director::getInstance().drawScene();
    // SDL queues draw commands; flushing them here counts their hand-over as submitting, not as
    // waiting.
    if (sdl)
        SDL_RenderFlush(dynamic_cast<SdlRenderer&>(sdl->getRenderer()).getSdlRenderer());
    else
        glFlush();
    const Clock::time_point submitted = Clock::now();
    if (sdl)
        waitForSdlFrame(*sdl);
    else
        glFinish();
    const Clock::time_point finished = Clock::now();
    return {secondsBetween(start, submitted), secondsBetween(submitted, finished)};
}

void recordFrame(benchmark::State& state, GLView& view, const FrameTimes& times) {
    state.SetIterationTime(times.submitSeconds + times.rasterSeconds);
    state.counters["submit_ms"] += 1000 * times.submitSeconds;
    state.counters["raster_ms"] += 1000 * times.rasterSeconds;
    if (auto* gles = dynamic_cast<GlesGLView*>(&view)) {
        state.counters["draw_calls"] += static_cast<double>(gles->getGlesRenderer().drawCallsLastFrame());
        state.counters["draws"] += static_cast<double>(gles->getGlesRenderer().drawsLastFrame());
        state.counters["shaded_px"] += static_cast<double>(gles->getGlesRenderer().shadedPixelsLastFrame());
        state.counters["vertices"] += static_cast<double>(gles->getGlesRenderer().verticesLastFrame());
    }
}

void addFrameCounters(benchmark::State& state, GLView& view) {
    // operator[] inserts missing names, so the check keeps GLES-only counters out of an SDL run.
    // Submit times of 4, 5 and 6 ms sum to 15 and are reported as 5.
    for (const char* name : {"submit_ms", "raster_ms", "draw_calls", "draws", "shaded_px", "vertices"})
        if (state.counters.count(name))
            state.counters[name] =
                benchmark::Counter(state.counters[name], benchmark::Counter::kAvgIterations);
    if (auto* sdl = dynamic_cast<SdlGLView*>(&view))
        state.SetLabel("SDL renderer: " + sdl->getBackendName());
    else
        state.SetLabel("GLES renderer");
}
