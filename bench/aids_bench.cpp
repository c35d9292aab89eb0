// What the driving aids cost a frame, on level 10 reversing with its trailer hitched and the
// wheel turned (so the guide lines follow the trailer's curving path, the rear view looks back
// from the trailer and the sensors cast their rays):
//   - the guide lines' own step (the trailer's path integrated over 8 m in 400 steps, a ray to
//     the ground at each of its points, the lines' mesh built), the sensors' and the beacon's;
//   - a whole headless frame of the level with the aids and with their object switched off;
//   - a whole windowed frame at 1280x720 on this machine's GL, with and without (the rear view
//     draws the scene a second time, without shadows, into its inset).
//   build/aids_bench
// Target: the guide lines under 0.3 ms a frame headless.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "aids/GoalBeacon.h"
#include "aids/GuideLines.h"
#include "aids/ParkingSensor.h"
#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"
#include "truck/k_PalancaCambios.h"
#include "truck/t_kontrolmobile.h"

namespace {

using testsupport::kDt;

constexpr int kW = 1280, kH = 720;

std::unique_ptr<pf::Engine> level10(bool headless) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    o.width = kW;
    o.height = kH;
    o.headless = headless;
    return testsupport::startEngine(o, "level_10");
}

template <class T>
T* first(pf::Engine& e) {
    for (const auto& o : e.scene()->objects())
        if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
}

// The level started again: in reverse, the wheel held a third of the way to the right, the
// accelerator held from the next frame; with or without the aids.
void reverse(pf::Engine& e, bool aids) {
    pf::Input::reset();
    e.loadSceneNow("level_10");
    e.frame(kDt);
    if (!aids) e.scene()->findById("hud/aids")->setActive(false);
    first<k_PalancaCambios>(e)->flip();
    auto* wheel = first<t_kontrolmobile>(e);
    wheel->wheelFreeSpeed = 0;
    wheel->angle = -160;
    pf::Input::keyEvent("W", true);
    e.frame(kDt);
}

// One hook of one aid, called again and again on the rig as it stands.
template <class T, class F>
void timeStep(benchmark::State& state, F step) {
    auto e = level10(true);
    reverse(*e, true);
    testsupport::frames(*e, 30);
    T* aid = first<T>(*e);
    if (!aid) return state.SkipWithError("no such aid");
    for (auto _ : state) step(*aid);
    pf::Input::reset();
}

void BM_GuideLinesStep(benchmark::State& state) {
    timeStep<GuideLines>(state, [&](GuideLines& g) {
        g.afterUpdate();
        benchmark::DoNotOptimize(g.path().data());
        state.counters["points"] = static_cast<double>(g.path().size());
    });
}
BENCHMARK(BM_GuideLinesStep)->Unit(benchmark::kMicrosecond);

void BM_ParkingSensorStep(benchmark::State& state) {
    timeStep<ParkingSensor>(state, [](ParkingSensor& s) { s.update(); });
}
BENCHMARK(BM_ParkingSensorStep)->Unit(benchmark::kMicrosecond);

void BM_GoalBeaconStep(benchmark::State& state) {
    timeStep<GoalBeacon>(state, [](GoalBeacon& b) { b.afterUpdate(); });
}
BENCHMARK(BM_GoalBeaconStep)->Unit(benchmark::kMicrosecond);

// Frames 2 to 240 of the reversing run, the level started again before its end (untimed).
void BM_HeadlessFrame(benchmark::State& state) {
    const bool aids = state.range(0) == 1;
    auto e = level10(true);
    reverse(*e, aids);
    int frame = 0;
    for (auto _ : state) {
        if (++frame > 240 || k_LevelManager::gameEnded) {
            state.PauseTiming();
            reverse(*e, aids);
            frame = 0;
            state.ResumeTiming();
        }
        e->frame(kDt);
    }
    pf::Input::reset();
}
BENCHMARK(BM_HeadlessFrame)->ArgName("aids")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

struct Backend {
    pf::Window window;
    pf::Renderer renderer;
    bool ok = false;
    Backend() {
        setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
        pf::Window::Options o;
        o.width = kW;
        o.height = kH;
        o.vsync = false;
        std::string error;
        ok = window.open(o, error) && renderer.init(error);
        if (!ok) std::fprintf(stderr, "aids_bench: %s\n", error.c_str());
    }
};

// The aids and what they made (the rear camera, the beacon, the lines) on for two frames, then
// off for two, the second of each pair timed, so that both see the same machine as its load
// drifts (the first frame of a pair settles what was switched: the rear camera starts drawing a
// frame after it is laid out).
void BM_WindowedFrame(benchmark::State& state) {
    static Backend b;
    if (!b.ok) return state.SkipWithError("no GL");
    auto e = level10(false);
    reverse(*e, true);
    auto setAids = [&](bool on) {
        for (const char* name : {"AidRearCamera", "AidBeacon", "AidGuideLines"})
            if (pf::Object* o = e->scene()->findAny(name)) o->setActive(on);
        e->scene()->findById("hud/aids")->setActive(on);
    };
    using Clock = std::chrono::steady_clock;
    auto frame = [&] {
        b.renderer.beginFrame(kW, kH);
        e->frame(kDt);
        b.window.swap();
        b.renderer.endFrame();
        b.renderer.finish();
    };
    int frames = 0;
    double on = 0, off = 0;
    int onCalls = 0, offCalls = 0;
    for (auto _ : state) {
        if (++frames > 120 || k_LevelManager::gameEnded) {
            reverse(*e, true);
            frames = 0;
        }
        for (bool aids : {true, false}) {
            setAids(aids);
            frame();
            const auto t0 = Clock::now();
            frame();
            const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
            (aids ? on : off) += dt;
            (aids ? onCalls : offCalls) = b.renderer.stats().drawCalls;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["with_ms"] = n > 0 ? on / n * 1e3 : 0;
    state.counters["without_ms"] = n > 0 ? off / n * 1e3 : 0;
    state.counters["aids_ms"] = n > 0 ? (on - off) / n * 1e3 : 0;
    state.counters["drawCalls_with"] = onCalls;
    state.counters["drawCalls_without"] = offCalls;
    pf::Input::reset();
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
