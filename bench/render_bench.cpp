// Renderer speed at 1280x720 on this machine's GL (Mesa's software rasteriser under SDL's
// offscreen driver unless a display is set): a level-sized scene (300 boxes, a truck and trailer
// on 8 wheels, 60 skid marks, 30 screen sprites, a GUI pass of 20 buttons) beside an empty
// clear-and-swap loop on the same back end, both through the loop the game runs (swap, then wait
// for the frame before; no glFinish per frame); RSS over 5,000 such frames; start-up to the first
// frame; a level's first frame.
// Each frame is reported as wall time and as the process's CPU time (every thread: the software
// rasteriser's threads run the shaders, so wall time on a many-core machine hides most of their
// cost; "lp_threads" says how many it was given).
//   build/render_bench                    (SDL's offscreen driver)
//   LP_NUM_THREADS=2 build/render_bench   (the rasteriser on 2 threads: a 2-core machine, or a
//                                          phone's share of its GPU)
//   xvfb-run -a build/render_bench        (an X server: the x11 driver)
// Targets: <= 100 draw calls a frame, level frame <= 6x the clear-and-swap floor, start-up < 0.5 s,
// RSS flat from frame 100 to frame 5,000 (within 5%), level first frame <= 3 ordinary frames (the
// median of the level's frames 10 to 60 in the same run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/k_GameManager.h"
#include "support/GameEngine.h"

namespace {

constexpr int kW = 1280, kH = 720;

// The 20 buttons and 5 labels of a level's pause and results screens, drawn every frame.
class MenuGui : public pf::Component {
  public:
    void drawGui() override {
        for (int i = 0; i < 20; ++i)
            pf::Gui::button({20.0f + (i % 5) * 160.0f, 300.0f + (i / 5) * 60.0f, 150, 50},
                            "Button " + std::to_string(i));
        for (int i = 0; i < 5; ++i) pf::Gui::label({900, 300.0f + i * 40.0f, 300, 40}, "Label");
    }
};

double rssMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        std::getline(in, key);
    }
    return 0;
}

/// CPU seconds of the whole process so far, all threads.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The rasteriser's thread count when the environment sets one (0: Mesa's own choice).
double rasteriserThreads() {
    const char* n = std::getenv("LP_NUM_THREADS");
    return n ? std::atof(n) : 0;
}

// A kW x kH window without vsync and its renderer; false (and `error`) when there is no GL.
bool openWindow(pf::Window& window, pf::Renderer& renderer, std::string& error) {
    // Any benchmark may be the first (--benchmark_filter): each says where to draw.
    setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
    pf::Window::Options o;
    o.width = kW;
    o.height = kH;
    o.vsync = false;
    return window.open(o, error) && renderer.init(error);
}

struct Backend {
    pf::Window window;
    pf::Renderer renderer;
    bool ok = false;
    Backend() {
        std::string error;
        ok = openWindow(window, renderer, error);
        if (!ok) std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    }
};

Backend& backend() {
    static Backend b;
    return b;
}

std::shared_ptr<pf::Material> material(const std::string& name, pf::Color c) {
    auto m = std::make_shared<pf::Material>();
    m->name = name;
    m->color = c;
    return m;
}

pf::Object* part(pf::Scene& s, const char* name, pf::Object* parent, pf::Vec3 pos, pf::Vec3 scale,
                 const char* mesh, std::shared_ptr<pf::Material> m) {
    pf::Object* o = s.createObject(name, parent);
    o->setLocalPosition(pos);
    o->setLocalScale(scale);
    auto* r = o->addComponent<pf::MeshRenderer>();
    r->mesh = mesh;
    r->setCommonMaterial(std::move(m));
    return o;
}

void buildLevel(pf::Scene& s) {
    pf::Object* cam = s.createObject("Camera");
    cam->setLocalPosition({0, 6, -14});
    cam->setEulerAngles({18, 0, 0});
    cam->addComponent<pf::Camera>();
    s.createObject("Sun")->addComponent<pf::Light>()->object().setEulerAngles({50, -30, 0});
    s.createObject("Sky")->addComponent<pf::Environment>();
    auto ground = material("Ground", {0.35f, 0.55f, 0.3f, 1});
    ground->mainTexture = pf::Resources::texture("ground");
    ground->mainTextureScale = {20, 20};
    part(s, "Ground", nullptr, {0, 0, 0}, {40, 1, 40}, "plane", ground);
    // 300 crates and barriers along the road, in three colours.
    auto crate = material("Crate", {0.7f, 0.5f, 0.3f, 1});
    auto cone = material("Barrier", {0.9f, 0.3f, 0.1f, 1});
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>((i % 20) - 10) * 4.0f,
                    z = static_cast<float>(i / 20) * 6.0f - 20;
        part(s, "Box", nullptr, {x, 0.5f, z}, {1, 1, 1}, "box", i % 3 ? crate : cone);
    }
    // Truck and trailer, composed of parts, on 8 wheels.
    auto body = material("TruckBody", {0.85f, 0.1f, 0.1f, 1});
    auto tyre = material("Tyre", {0.1f, 0.1f, 0.1f, 1});
    pf::Object* truck = s.createObject("Truck");
    part(s, "Chassis", truck, {0, 0.9f, 0}, {2.4f, 0.5f, 6}, "box", body);
    part(s, "Cab", truck, {0, 2, 2}, {2.4f, 1.8f, 2}, "box", body);
    pf::Object* trailer = s.createObject("Trailer");
    trailer->setLocalPosition({0, 0, -7});
    part(s, "Bed", trailer, {0, 1.6f, 0}, {2.5f, 2.2f, 8}, "box",
         material("Cargo", {0.9f, 0.9f, 0.9f, 1}));
    for (int w = 0; w < 8; ++w) {
        pf::Object* parent = w < 4 ? truck : trailer;
        const float z = (w % 4 < 2 ? 2.0f : -2.0f), x = (w % 2 ? 1.3f : -1.3f);
        pf::Object* o = part(s, "Wheel", parent, {x, 0.5f, z}, {1, 0.2f, 1}, "cylinder", tyre);
        o->setEulerAngles({0, 0, 90});
    }
    // 60 skid marks, each a mesh of its own built at run time.
    auto skid = material("Skid", {0.1f, 0.1f, 0.1f, 1});
    for (int i = 0; i < 60; ++i) {
        auto mesh = std::make_shared<pf::Mesh>();
        const float x = static_cast<float>(i % 2) * 1.8f - 0.9f,
                    z = static_cast<float>(i / 2) * 0.5f - 6;
        mesh->vertices = {
            {x, 0.01f, z}, {x + 0.3f, 0.01f, z}, {x + 0.3f, 0.01f, z + 0.5f}, {x, 0.01f, z + 0.5f}};
        mesh->triangles = {0, 1, 2, 2, 3, 0};
        mesh->uv = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
        mesh->recalculateNormals();
        pf::Object* o = s.createObject("Mark");
        auto* r = o->addComponent<pf::MeshRenderer>();
        r->builtMesh = mesh;
        r->setCommonMaterial(skid);
    }
    // 30 screen sprites (the HUD: pedals, lever, wheel, buttons) in a few pictures.
    const char* pictures[] = {"pedal_accelerator", "pedal_brake",    "button_pause",
                              "button_camera",     "steering_wheel", "BotonLevel1"};
    for (int i = 0; i < 30; ++i) {
        pf::Object* o = s.createObject("Sprite");
        o->setLocalPosition({0, 0, static_cast<float>(i % 3)});
        auto* sp = o->addComponent<pf::ScreenSprite>();
        sp->rect = {static_cast<float>(20 + (i % 10) * 120),
                    static_cast<float>(20 + (i / 10) * 100), 96, 96};
        sp->texture = pf::Resources::texture(pictures[i % 6]);
    }
    s.createObject("Timer")->addComponent<pf::ScreenLabel>()->text = "45";
    s.createObject("Menu")->addComponent<MenuGui>();
}

std::unique_ptr<pf::Engine> makeEngine() {
    pf::EngineOptions o = testsupport::fixtureOptions("render");
    o.assetsDir = testsupport::gameAssets();
    o.width = kW;
    o.height = kH;
    o.headless = false;
    return testsupport::startEngine(o, "empty");
}

void BM_ClearAndSwapFloor(benchmark::State& state) {
    Backend& b = backend();
    if (!b.ok) return state.SkipWithError("no GL");
    for (auto _ : state) {
        b.renderer.beginFrame(kW, kH);
        b.window.swap();
        b.renderer.endFrame();
    }
}
BENCHMARK(BM_ClearAndSwapFloor)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
    Backend& b = backend();
    if (!b.ok) return state.SkipWithError("no GL");
    auto engine = makeEngine();
    buildLevel(*engine->scene());
    // Argument 0: the same frame without the sun's shadow map, to show what the shadows cost.
    if (state.range(0) == 0) pf::Light::main()->shadows = false;
    // Each iteration: a level frame, then a clear-and-swap frame, each timed through the game's
    // loop and then to the end of its drawing (so that neither frame's work lands in the other's
    // time), so that the ratio of the two holds while the machine's speed drifts.
    double cpu = 0, build = 0, levelSeconds = 0, floorSeconds = 0, levelCpu = 0, floorCpu = 0;
    pf::Renderer::Stats levelStats;
    long frames = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const double c0 = processCpuSeconds();
        const auto t0 = Clock::now();
        b.renderer.beginFrame(kW, kH);
        engine->frame(1.0f / 60);
        cpu += b.renderer.stats().cpuSeconds;
        build += b.renderer.stats().buildSeconds;
        levelStats = b.renderer.stats();
        ++frames;
        b.window.swap();
        b.renderer.endFrame();
        b.renderer.finish();
        const auto t1 = Clock::now();
        const double c1 = processCpuSeconds();
        b.renderer.beginFrame(kW, kH);
        b.window.swap();
        b.renderer.endFrame();
        b.renderer.finish();
        const auto t2 = Clock::now();
        const double c2 = processCpuSeconds();
        levelSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
        levelCpu += c1 - c0;
        floorCpu += c2 - c1;
    }
    state.counters["level_ms"] = frames ? levelSeconds / frames * 1e3 : 0;
    state.counters["floor_ms"] = frames ? floorSeconds / frames * 1e3 : 0;
    state.counters["ratio"] = floorSeconds > 0 ? levelSeconds / floorSeconds : 0;
    state.counters["level_cpu_ms"] = frames ? levelCpu / frames * 1e3 : 0;
    state.counters["floor_cpu_ms"] = frames ? floorCpu / frames * 1e3 : 0;
    state.counters["cpu_ratio"] = floorCpu > 0 ? levelCpu / floorCpu : 0;
    state.counters["lp_threads"] = rasteriserThreads();
    state.counters["drawCalls"] = levelStats.drawCalls;
    state.counters["meshesDrawn"] = levelStats.instances;
    state.counters["rendererCpu_us"] = frames ? cpu / frames * 1e6 : 0;
    state.counters["collect_us"] = frames ? build / frames * 1e6 : 0;
    state.counters["rss_MB"] = rssMegabytes();
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Memory over 5,000 level frames of the game's loop: RSS at frames 100, 1,000 and 5,000.
void BM_LevelFrameMemory(benchmark::State& state) {
    Backend& b = backend();
    if (!b.ok) return state.SkipWithError("no GL");
    auto engine = makeEngine();
    buildLevel(*engine->scene());
    double at100 = 0, at1000 = 0, at5000 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 5000; ++i) {
            b.renderer.beginFrame(kW, kH);
            engine->frame(1.0f / 60);
            b.window.swap();
            b.renderer.endFrame();
            if (i == 100) at100 = rssMegabytes();
            if (i == 1000) at1000 = rssMegabytes();
        }
        at5000 = rssMegabytes();
    }
    state.counters["rss100_MB"] = at100;
    state.counters["rss1000_MB"] = at1000;
    state.counters["rss5000_MB"] = at5000;
    state.counters["growth"] = at100 > 0 ? at5000 / at100 : 0;
}
BENCHMARK(BM_LevelFrameMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fresh window, renderer and engine, a scene loaded and its first frame on screen.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pf::Window window;
        pf::Renderer renderer;
        std::string error;
        if (!openWindow(window, renderer, error)) return state.SkipWithError(error.c_str());
        auto engine = makeEngine();
        engine->loadSceneNow("window");
        renderer.beginFrame(kW, kH);
        engine->frame(1.0f / 60);
        renderer.finish();
        window.swap();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A level's first windowed frame (its frame 0, on screen), in a fresh window, renderer and engine,
// next to the median of the level's frames 10 to 60 of play in the same run, W held ("ratio": first
// frame over an ordinary one, in wall time; "cpu_ratio" the same in the process's CPU time). The
// loading screen's frame, which asks for the level and loads it at its end, is timed apart;
// "switch_ratio" is both frames together over an ordinary one.
// (The level is asked for after the engine is made: before, a fresh engine put the request back
// to none, the loading screen opened the level-select page, and that page's frames were timed.)
void BM_LevelFirstFrame(benchmark::State& state) {
    double firstSum = 0, ordinarySum = 0, requestSum = 0, firstCpuSum = 0, ordinaryCpuSum = 0,
           requestCpuSum = 0;
    struct Cost {
        double wall = 0, cpu = 0;
    };
    for (auto _ : state) {
        pf::Window window;
        pf::Renderer renderer;
        std::string error;
        if (!openWindow(window, renderer, error)) return state.SkipWithError(error.c_str());
        pf::EngineOptions eo;
        eo.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
        eo.assetsDir = testsupport::gameAssets();
        eo.width = kW;
        eo.height = kH;
        eo.headless = false;
        auto engine = testsupport::startEngine(eo, "loading");
        // After the engine is made: a new engine puts the game's statics back to their defaults.
        k_GameManager::levelToLoad = "level_5";
        auto frame = [&] {
            const double c0 = processCpuSeconds();
            const auto t0 = std::chrono::steady_clock::now();
            renderer.beginFrame(kW, kH);
            engine->frame(1.0f / 60);
            window.swap();
            renderer.endFrame();
            renderer.finish();
            return Cost{
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
                processCpuSeconds() - c0};
        };
        // The loading screen's frame makes the request; the change happens at its end.
        Cost request;
        for (int i = 0; i < 10 && engine->scene()->name() != "level_5"; ++i) {
            const Cost c = frame();
            request.wall += c.wall;
            request.cpu += c.cpu;
        }
        if (engine->scene()->name() != "level_5")
            return state.SkipWithError("level 5 did not open");
        const Cost levelFirst = frame();  // the level's frame 0
        requestSum += request.wall;
        requestCpuSum += request.cpu;
        firstSum += levelFirst.wall;
        firstCpuSum += levelFirst.cpu;
        // Ordinary frames are frames of play: the truck driving (its shadow drawn anew each
        // frame), not a scene standing still.
        // (Pressed again each frame: an X server's window without focus lets keys go.)
        auto playFrame = [&] {
            pf::Input::keyEvent("W", true);
            return frame();
        };
        std::vector<double> wall, cpu;
        for (int i = 1; i <= 60; ++i) {
            const Cost c = playFrame();
            if (i < 10) continue;
            wall.push_back(c.wall);
            cpu.push_back(c.cpu);
        }
        pf::Input::keyEvent("W", false);
        auto median = [](std::vector<double>& v) {
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        ordinarySum += median(wall);
        ordinaryCpuSum += median(cpu);
        state.SetIterationTime(levelFirst.wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = firstSum / n * 1e3;
    state.counters["loading_frame_ms"] = requestSum / n * 1e3;
    state.counters["ordinary_ms"] = ordinarySum / n * 1e3;
    state.counters["ratio"] = ordinarySum > 0 ? firstSum / ordinarySum : 0;
    state.counters["first_cpu_ms"] = firstCpuSum / n * 1e3;
    state.counters["ordinary_cpu_ms"] = ordinaryCpuSum / n * 1e3;
    state.counters["cpu_ratio"] = ordinaryCpuSum > 0 ? firstCpuSum / ordinaryCpuSum : 0;
    state.counters["loading_frame_cpu_ms"] = requestCpuSum / n * 1e3;
    // From the last frame before the level to its first on screen: the loading screen's frame
    // and the level's frame 0, over an ordinary frame.
    state.counters["switch_ratio"] = ordinarySum > 0 ? (requestSum + firstSum) / ordinarySum : 0;
    state.counters["lp_threads"] = rasteriserThreads();
}
BENCHMARK(BM_LevelFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
