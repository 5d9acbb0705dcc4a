// A worst-case stroke-manager tick on a 1024 x 1024 picture: a full batch of brush circles of radius
// 50 (100 for copy and clear, 50 for cover), with and without a mask, walked by the plain reference
// and by the game's walk in the same process, so that their ratio holds on a busy machine. Then whole
// ticks of a short stroke on pictures of several sizes, with the bytes each tick uploads.
#include "PaintSamples.h"
#include "ProductionWalk.h"
#include "ReferenceWalk.h"
#include "StrokeTick.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SIDE = 1024;
constexpr int RADIUS = 50;

// The pictures and the batch of one tick, the same for both walks.
struct Tick {
    explicit Tick(DRAWTYPE type) {
        std::mt19937 random(20240611u);
        PaintSamples::fillNoise(init, SIDE, SIDE, random, false);
        PaintSamples::fillNoise(draw, SIDE, SIDE, random, false);
        PaintSamples::fillNoise(mask, SIDE, SIDE, random, true);
        rects = PaintSamples::brushCircles(random, type == DRAW_COVER ? 50 : 100, RADIUS, RADIUS,
                                           SIDE - RADIUS - 1);
    }
    engine::Image init;
    engine::Image draw;
    engine::Image mask;
    std::vector<DrawRect> rects;
};

template <typename Walk> void runTick(benchmark::State& state, DRAWTYPE type, bool masked, Walk walk) {
    Tick tick(type);
    engine::Image* mask = masked ? &tick.mask : nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk(type, tick, mask));
        benchmark::ClobberMemory();
    }
    state.counters["rects"] = static_cast<double>(tick.rects.size());
}

void registerTicks(const char* name, DRAWTYPE type) {
    for (bool masked : {false, true}) {
        const std::string label = std::string(name) + (masked ? "/masked" : "/unmasked");
        benchmark::RegisterBenchmark((label + "/reference").c_str(), [=](benchmark::State& state) {
            runTick(state, type, masked, [](DRAWTYPE t, Tick& tick, engine::Image* mask) {
                return ReferenceWalk::run(t, tick.rects, tick.init, tick.draw, mask, RADIUS);
            });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((label + "/production").c_str(), [=](benchmark::State& state) {
            ProductionWalk production;
            runTick(state, type, masked, [&production](DRAWTYPE t, Tick& tick, engine::Image* mask) {
                return production.run(t, tick.rects, tick.init, tick.draw, mask, RADIUS);
            });
        })->Unit(benchmark::kMillisecond);
    }
}

// The upload follows the stroke: more points, more bytes; a bigger picture, the same.
void BM_StrokeTick(benchmark::State& state) {
    StrokeTick tick(static_cast<int>(state.range(0)));
    const auto points = static_cast<int>(state.range(1));
    std::uint64_t uploaded = 0;
    for (auto _ : state)
        uploaded += tick.run(points);
    state.counters["upload_bytes_per_tick"] =
        benchmark::Counter(static_cast<double>(uploaded) / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_StrokeTick)
    ->ArgsProduct({{1024, 2048}, {10, 100}})
    ->ArgNames({"side", "points"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    registerTicks("copy", DRAW_COPY);
    registerTicks("cover", DRAW_COVER);
    registerTicks("clear", DRAW_CLEAR);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
