// Levels 16 to 26: loading each level scene (target: under 30 ms) and each level's whole run by
// its test route (target: under 1 s of wall time).
//   build/level_hard_bench

#include <benchmark/benchmark.h>

#include "levels/LevelRoutes.h"

namespace {

void BM_HardLevelLoad(benchmark::State& state) {
    pf::Input::reset();
    auto e = testsupport::startEngine(levelroutes::gameOptions(), "loading");
    const std::string name = "level_" + std::to_string(state.range(0));
    for (auto _ : state) e->loadSceneNow(name);
}
BENCHMARK(BM_HardLevelLoad)->DenseRange(16, 26)->Unit(benchmark::kMillisecond);

void BM_HardLevelRouteRun(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto& lr = levelroutes::of(n);
    for (auto _ : state) {
        auto e = levelroutes::openLevel(n);
        testsupport::RouteDriver d(*e, lr.route(*e));
        benchmark::DoNotOptimize(d.drive(lr.maxSeconds).won);
    }
}
BENCHMARK(BM_HardLevelRouteRun)->DenseRange(16, 26)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
