// A headless frame of level 5 (the truck driving towards the crossing with W held, four traffic
// cars and a stopped van, physics steps, every component of the level), and of level 3 while
// towing the hitched trailer to the dock. Each measures only frames in which the level is still
// running: the level starts again (untimed) before the truck reaches its end. Also loading each
// level scene (target: under 30 ms) and each level's whole run by its test route (target: under
// 1 s of wall time).
//   build/level_bench  (target: 25 us a frame, i.e. the level runs at least 650 times faster than
//   real time at 60 frames per second)

#include <benchmark/benchmark.h>

#include <functional>

#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/app/InputScript.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "world/takip.h"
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
// `extra` adds to each freshly loaded scene (benchmarks of props and traffic).
struct LevelRun {
    std::string scene;
    pf::InputScript script;
    int from = 0, to = 0;
    std::function<void(pf::Scene&)> extra;
};

void timeLevel(benchmark::State& state, const LevelRun& run) {
    auto e = levelEngine(run.scene);
    long long frame = 0;
    auto restart = [&] {
        pf::Input::reset();
        e->loadSceneNow(run.scene);
        if (run.extra) run.extra(*e->scene());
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
    LevelRun run{"level_5",
                 pf::InputScript::fromJson({{"events", {key(60, "W", true)}}}, "bench"),
                 120,
                 440,
                 {}};
    timeLevel(state, run);
}
BENCHMARK(BM_Level5Frame)->Unit(benchmark::kMicrosecond);

// Level 5's frame with N more static props: a fenced-off field of boxes beside the road, each a
// solid box on its object and a mesh on a child, as a level's props are (targets: +1,000 props
// cost at most 10 us a frame; compare Arg 0 and 1000 in one run).
void BM_Level5FrameProps(benchmark::State& state) {
    const int props = static_cast<int>(state.range(0));
    LevelRun run{
        "level_5", pf::InputScript::fromJson({{"events", {key(60, "W", true)}}}, "bench"), 120, 440,
        [props](pf::Scene& s) {
            for (int i = 0; i < props; ++i) {
                pf::Object* o = s.createObject("Crate");
                o->setLocalPosition(pf::Vec3(60 + (i % 40) * 3.0f, 0.5f, -40 + (i / 40) * 3.0f));
                o->addComponent<pf::BoxCollider>();
                pf::Object* m = s.createObject("CrateMesh", o);
                auto* r = m->addComponent<pf::MeshRenderer>();
                r->mesh = "box";
            }
        }};
    timeLevel(state, run);
}
BENCHMARK(BM_Level5FrameProps)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Level 5's frame with its crossing's traffic made up to N vehicles: copies of its first car spread
// evenly along the same loop of waypoints, heading for the next one (target: 100 within 50 us a
// frame; compare Arg 5, the level as it is, and 100 in one run).
void BM_Level5FrameTraffic(benchmark::State& state) {
    const int vehicles = static_cast<int>(state.range(0));
    LevelRun run{
        "level_5", pf::InputScript::fromJson({{"events", {key(60, "W", true)}}}, "bench"), 120, 440,
        [vehicles](pf::Scene& s) {
            pf::Object* car = s.findById("trafficCar1");
            pf::Object* route = s.findById("route");
            if (!car || !route || route->children().size() < 2) return;
            std::vector<pf::Vec3> p;
            for (pf::Object* w : route->children()) p.push_back(w->position());
            const size_t n = p.size();
            float loop = 0;
            for (size_t i = 0; i < n; ++i) loop += glm::distance(p[i], p[(i + 1) % n]);
            const int extra = std::max(0, vehicles - 5);  // the level has four cars and a van
            for (int k = 0; k < extra; ++k) {
                float along = loop * (static_cast<float>(k) + 0.5f) / static_cast<float>(extra);
                size_t i = 0;
                while (along > glm::distance(p[i], p[(i + 1) % n])) {
                    along -= glm::distance(p[i], p[(i + 1) % n]);
                    i = (i + 1) % n;
                }
                const pf::Vec3 dir = glm::normalize(p[(i + 1) % n] - p[i]);
                const pf::Quat heading =
                    glm::angleAxis(std::atan2(dir.x, dir.z), pf::Vec3(0, 1, 0));
                pf::Object* copy = s.instantiate(*car, p[i] + dir * along, heading);
                if (auto* t = copy->getComponent<takip>()) t->sayac = static_cast<int>((i + 1) % n);
            }
        }};
    timeLevel(state, run);
}
BENCHMARK(BM_Level5FrameTraffic)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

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
    LevelRun run{"level_3", pf::InputScript::fromJson({{"events", ev}}, "bench"), 300, 900, {}};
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
