#pragma once

#include "engine/sdl/SdlGLView.h"

#include <benchmark/benchmark.h>

// Draws one frame and waits until its picture is finished. The submit time is the main thread's: the
// engine's visit and what SDL and the GL driver do with the calls up to the flush. The raster time is
// the wait after it, while the rasteriser fills the pixels.
struct FrameTimes {
    double submitSeconds = 0;
    double rasterSeconds = 0;
};
FrameTimes drawTimedFrame(engine::SdlGLView& view);

// Reports a frame's total as the iteration's time and its parts as counters in milliseconds.
void recordFrame(benchmark::State& state, const FrameTimes& times);
void addFrameCounters(benchmark::State& state, engine::SdlGLView& view);
