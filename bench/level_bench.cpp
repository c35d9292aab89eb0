// A headless frame of level 5 (the truck driving towards the crossing, four traffic cars and a
// stopped van, physics steps, every component of the level); loading each level scene (target:
// under 30 ms); and each level's whole run by its test route (target: under 1 s of wall time).
//   build/level_bench  (target: under 1 ms a frame, i.e. the level runs at least 16 times faster
//   than real time at 60 frames per second)

#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "levels/LevelRoutes.h"
#include "support/GameEngine.h"

namespace {

std::unique_ptr<pf::Engine> levelEngine(const std::string& scene) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    return testsupport::startEngine(o, scene);
}

void BM_Level5Frame(benchmark::State& state) {
    auto e = levelEngine("level_5");
    for (int i = 0; i < 60; ++i) e->frame(1.0f / 60);  // settled, traffic moving
    pf::Input::keyEvent("W", true);                    // driving (and soon crashing) on
    for (auto _ : state) e->frame(1.0f / 60);
    pf::Input::keyEvent("W", false);
}
BENCHMARK(BM_Level5Frame)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    auto e = levelEngine("loading");
    const std::string name = "level_" + std::to_string(state.range(0));
    for (auto _ : state) e->loadSceneNow(name);
}
BENCHMARK(BM_LevelLoad)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

void BM_LevelRouteRun(benchmark::State& state) {
    const auto& lr = levelroutes::of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto e = levelroutes::openLevel(lr.level);
        testsupport::RouteDriver d(*e, lr.route(*e));
        benchmark::DoNotOptimize(d.drive(lr.maxSeconds).won);
    }
}
BENCHMARK(BM_LevelRouteRun)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
