// Engine core speed: one frame of 1,000 objects (the bare engine, and with the game's engine
// modules installed, as the game runs), loading a 500-object scene, a settings write.
//   build/core_bench  (targets: frame < 20 us, with modules <= 1.5x the bare frame, load < 20 ms,
//   settings write < 0.2 ms median)

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/store/SettingsStore.h"

namespace {

// Gives each object a little work: a move along x by a thousandth of speed per frame, 0.09 at the
// default, regardless of frame time.
class Spinner : public pf::Component {
  public:
    float speed = 90;
    void update() override { object().translate(pf::Vec3(speed * 0.001f, 0, 0)); }
};

void registerBenchTypes() {
    // The registry is global to the process and makeEngine runs for several benchmarks, so the
    // type is added once.
    static bool done = false;
    if (done) return;
    done = true;
    pf::TypeRegistry::global().add<Spinner>("Spinner").field("speed", &Spinner::speed);
}

std::filesystem::path benchScenes() {
    auto dir = std::filesystem::temp_directory_path() / "truckgame-bench-scenes";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "manifest.json") << R"({"opening": "big", "scenes": ["big", "empty"]})";
    std::ofstream(dir / "empty.json") << R"({"objects": []})";
    nlohmann::json objects = nlohmann::json::array();
    // Values vary with i so the objects differ: object 400 sits at x 200 and z 1, turned by 40
    // degrees.
    for (int i = 0; i < 500; ++i)
        objects.push_back({{"id", "o" + std::to_string(i)},
                           {"name", "Box" + std::to_string(i)},
                           {"tag", "Prop"},
                           {"position", {i * 0.5, 0, i % 7}},
                           {"rotation", {0, i % 360, 0}},
                           {"components", {{{"type", "Spinner"}, {"speed", i}}}}});
    std::ofstream(dir / "big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    return dir;
}

std::unique_ptr<pf::Engine> makeEngine(const std::string& scene, bool modules = false) {
    // The type must be known before a scene is loaded, because big.json names Spinner. Modules,
    // when wanted, also go in before the scene.
    registerBenchTypes();
    pf::Log::setEcho(false);
    pf::EngineOptions o;
    o.scenesDir = benchScenes();
    auto e = std::make_unique<pf::Engine>(o);
    if (modules) pf::installModules(*e);
    e->loadManifest();
    e->loadSceneNow(scene);
    return e;
}

void BM_FrameOf1000Objects(benchmark::State& state) {
    // Argument 1: with the engine modules (GUI pass, screen layer, physics, audio, ...).
    auto e = makeEngine("empty", state.range(0) != 0);
    for (int i = 0; i < 1000; ++i)
        e->scene()->createObject("O" + std::to_string(i))->addComponent<Spinner>();
    // One untimed frame, so that work done just once for newly created objects stays out of the
    // measurement.
    e->frame(1.0f / 60);
    for (auto _ : state) e->frame(1.0f / 60);
}
BENCHMARK(BM_FrameOf1000Objects)->ArgName("modules")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectScene(benchmark::State& state) {
    auto e = makeEngine("empty");
    for (auto _ : state) {
        e->loadSceneNow("big");
        // Emptying the scene is untimed, and it makes each measured load start from the same empty
        // state.
        state.PauseTiming();
        e->loadSceneNow("empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMillisecond);

void BM_SettingsWrite(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "truckgame-bench-store";
    // Removes the store left by an earlier run, so that each repetition starts with an empty one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    pf::SettingsStore store(dir / "settings.sqlite");
    int i = 0;
    for (auto _ : state) {
        // Keys repeat after 30 writes, so most writes update an existing entry. The value always
        // differs from the one stored: level0star gets 0 at i = 0 and 2 at i = 30.
        store.setInt("level" + std::to_string(i % 30) + "star", i % 4);
        ++i;
    }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
