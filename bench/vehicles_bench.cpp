// The vehicles' own costs: one frame of a full particle budget (the most one emitter can have),
// and one headless frame of the car rig driving with its smoke, gearbox, cameras and hands.
//   build/vehicles_bench  (targets: a full emitter's step < 20 us, a car rig frame < 1 ms)

#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "support/GameEngine.h"

namespace {

void ParticleStepFullBudget(benchmark::State& state) {
    pf::ParticleSystem ps(pf::ParticleSystem::kMaxBudget);
    pf::ParticleLook look;
    look.rate = 1000;
    look.lifetime = 10;
    for (int i = 0; i < 60; ++i) ps.step(1.0f / 60, true, pf::Vec3(0), pf::Vec3(0, 1, 0), look);
    for (auto _ : state) {
        ps.step(1.0f / 60, true, pf::Vec3(0), pf::Vec3(0, 1, 0), look);
        benchmark::DoNotOptimize(ps.alive());
    }
    state.counters["alive"] = ps.alive();
}
BENCHMARK(ParticleStepFullBudget);

void CarRigFrameWhileDriving(benchmark::State& state) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    auto e = testsupport::startEngine(o, "carrig");
    pf::Input::keyEvent("W", true);
    for (int i = 0; i < 60; ++i) e->frame(1.0f / 60);
    for (auto _ : state) e->frame(1.0f / 60);
    pf::Input::keyEvent("W", false);
}
BENCHMARK(CarRigFrameWhileDriving)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
