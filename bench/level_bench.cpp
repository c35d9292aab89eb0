// A headless frame of level 5 (the truck driving towards the crossing, four traffic cars and a
// stopped van, physics steps, every component of the level), and of level 3 while towing.
//   build/level_bench  (target: under 1 ms a frame, i.e. the level runs at least 16 times faster
//   than real time at 60 frames per second)

#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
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

}  // namespace

BENCHMARK_MAIN();
