// A layout of N sibling nodes, as a large layout file gives: the scene enters the stage, leaves it
// (every node paused) and is freed (every node unscheduled and its actions removed). The cost must grow
// in step with N: a 200 000-node layout takes a fraction of a second, not half a minute.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void SiblingsEnterLeaveAndAreFreed(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool withActions = state.range(1) != 0;
    for (auto _ : state) {
        Scene* scene = Scene::create();
        scene->retain();
        for (int i = 0; i < count; ++i) {
            Node* node = Node::create();
            scene->addChild(node);
            if (withActions)
                node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
        }
        scene->onEnter();
        scene->onExit();
        scene->cleanup();
        scene->release();
        AutoreleasePool::getInstance().clear();
    }
    state.SetComplexityN(count);
}

BENCHMARK(SiblingsEnterLeaveAndAreFreed)
    ->ArgsProduct({{1000, 10000, 50000, 200000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
