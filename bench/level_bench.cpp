// A headless frame of level 5 (the truck driving towards the crossing with W held, four traffic
// cars and a stopped van, physics steps, every component of the level), and of level 3 while
// towing the hitched trailer to the dock. Each measures only frames in which the level is still
// running: the level starts again (untimed) before the truck reaches its end. Also loading each
// level scene (target: under 30 ms) and each level's whole run by its test route (target: under
// 1 s of wall time).
//   build/level_bench  (target: 25 us a frame, i.e. the level runs at least 650 times faster than
//   real time at 60 frames per second)

#include <benchmark/benchmark.h>

#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/app/InputScript.h"
#include "platform/input/Input.h"
#include "levels/LevelRoutes.h"
#include "support/GameEngine.h"

namespace {

using testsupport::kDt;

std::unique_ptr<pf::Engine> levelEngine(const std::string& scene) {
    return testsupport::startEngine(levelroutes::gameOptions(), scene);
}

nlohmann::json key(int frame, const char* k, bool down) {
    return {{"frame", frame}, {"type", "key"}, {"key", k}, {"action", down ? "down" : "up"}};
}

void click(nlohmann::json& ev, int frame, int x, int y) {
    for (int i = 0; i < 2; ++i)
        ev.push_back({{"frame", frame + i},
                      {"type", "mouse"},
                      {"action", i == 0 ? "down" : "up"},
                      {"button", 0},
                      {"x", x},
                      {"y", y}});
}

// One run of a level: its scripted input up to `from`, then timed frames until `to`, then again.
struct LevelRun {
    std::string scene;
    pf::InputScript script;
    int from = 0, to = 0;
};

void timeLevel(benchmark::State& state, const LevelRun& run) {
    auto e = levelEngine(run.scene);
    long long frame = 0;
    auto restart = [&] {
        pf::Input::reset();
        e->loadSceneNow(run.scene);
        for (frame = 0; frame < run.from; ++frame) {
            run.script.feed(frame);
            e->frame(kDt);
        }
    };
    restart();
    long long timed = 0, ended = 0;
    for (auto _ : state) {
        if (frame >= run.to) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        run.script.feed(frame);
        e->frame(kDt);
        ++frame;
        ++timed;
        if (k_LevelManager::gameEnded) ++ended;
    }
    // Frames timed after the level had ended (should be none).
    state.counters["ended_frames"] = static_cast<double>(ended);
    state.counters["realtime_x"] =
        benchmark::Counter(static_cast<double>(timed) * kDt, benchmark::Counter::kIsRate);
}

void BM_Level5Frame(benchmark::State& state) {
    // W held from frame 60: the truck drives into the crossing's traffic near frame 485.
    LevelRun run{"level_5", pf::InputScript::fromJson({{"events", {key(60, "W", true)}}}, "bench"),
                 120, 440};
    timeLevel(state, run);
}
BENCHMARK(BM_Level5Frame)->Unit(benchmark::kMicrosecond);

void BM_Level3Towing(benchmark::State& state) {
    // Back up to the trailer, brake, hitch, lever to forward, tow it towards the dock (1280 x 720:
    // the lever at 1180, 390, the hitch button at 640, 80).
    nlohmann::json ev = nlohmann::json::array();
    click(ev, 5, 1180, 390);
    ev.push_back(key(10, "W", true));
    ev.push_back(key(200, "W", false));
    ev.push_back(key(200, "S", true));
    ev.push_back(key(260, "S", false));
    click(ev, 265, 640, 80);
    click(ev, 270, 1180, 390);
    ev.push_back(key(275, "W", true));
    LevelRun run{"level_3", pf::InputScript::fromJson({{"events", ev}}, "bench"), 300, 900};
    timeLevel(state, run);
}
BENCHMARK(BM_Level3Towing)->Unit(benchmark::kMicrosecond);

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
