#pragma once

#include "RunnerOptions.h"
#include "engine/platform/GLView.h"

#include <benchmark/benchmark.h>

// Draws one frame and waits until its picture is finished. The submit time is the main thread's: the
// engine's visit and what the renderer and the GL driver do with the calls up to the flush. The raster
// time is the wait after it, while the rasteriser fills the pixels.
struct FrameTimes {
    double submitSeconds = 0;
    double rasterSeconds = 0;
};
FrameTimes drawTimedFrame(engine::GLView& view);

// Before the first view is made: headless, SDL's renderer on OpenGL ES 2 as ours is, and the software
// rasteriser on one thread (LP_NUM_THREADS, unless set already).
void headlessOnOneRasterThread();
// The view the director draws with: an EGL view for the GLES renderer, an SDL view for SDL's. Null
// when it cannot be had.
engine::GLView* makeBenchView(RendererChoice renderer, int width, int height);

// Reports a frame's total as the iteration's time and its parts (and the GLES renderer's draw calls and
// shaded pixels) as counters, averaged over the frames.
void recordFrame(benchmark::State& state, engine::GLView& view, const FrameTimes& times);
void addFrameCounters(benchmark::State& state, engine::GLView& view);
