// One physics step of a level-sized world (the test truck and its hitched trailer on 8 wheels,
// 10 traffic bodies moved by code, 300 static boxes and a ground mesh of 8,192 triangles), and of
// level 5's world, each next to Bullet's own step of the same bodies within the same steps:
// "ratio" is the whole engine step (transform sync, wheels and tyres, write-back, events and
// Bullet) over Bullet's stepSimulation alone.
//   build/physics_step  (targets: one step well under 0.3 ms; ratio <= 1.15 on both worlds)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "support/GameEngine.h"

namespace {

float groundHeight(float x, float z) {
    return 0.3f * std::sin(x / 20) * std::sin(z / 20);
}

void buildLevel(pf::Scene& s) {
    // A 400 m square of gentle bumps in 64 x 64 cells; flat at the origin where the truck stands.
    auto* ground = s.find("Ground")->getComponent<pf::MeshCollider>();
    const int n = 64;
    const float size = 400, step = size / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = -size / 2 + i * step, z = -size / 2 + j * step;
            ground->vertices.push_back(pf::Vec3(x, groundHeight(x, z), z));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            ground->triangles.insert(ground->triangles.end(), {a, c, b, b, c, d});
        }
    // Two more wheels under the trailer.
    pf::Object* trailer = s.find("Acoplado");
    for (float x : {-0.9f, 0.9f}) {
        pf::Object* w = s.createObject("TM", trailer);
        w->localPosition = pf::Vec3(x, -0.3f, -0.8f);
        auto* wc = w->addComponent<pf::PhysicsWheel>();
        wc->spring = 30000;
        wc->damper = 4000;
    }
    // 300 boxes along the roadsides of a 30 m circle and beyond.
    for (int i = 0; i < 300; ++i) {
        const float a = i * 0.37f, r = 45 + (i % 10) * 12.0f;
        pf::Object* o = s.createObject("Prop");
        o->localPosition = pf::Vec3(r * std::cos(a), 1, r * std::sin(a));
        o->addComponent<pf::BoxCollider>()->size = pf::Vec3(2, 2, 2);
    }
    for (int i = 0; i < 10; ++i) {
        pf::Object* o = s.createObject("Traffic");
        o->localPosition = pf::Vec3(-150 + i * 30.0f, 1, 120);
        o->addComponent<pf::RigidBody>()->kinematic = true;
        o->addComponent<pf::BoxCollider>()->size = pf::Vec3(2, 1.5f, 4.5f);
    }
}

// The bench world with its per-step driving (traffic moved by code, the rear wheels' torque).
struct BenchWorld {
    std::unique_ptr<pf::Engine> engine;
    pf::PhysicsWorld* world = nullptr;
    pf::RigidBody* truck = nullptr;
    std::vector<pf::PhysicsWheel*> rear;
    std::vector<pf::Object*> traffic;
    void drive() {
        for (pf::Object* o : traffic)  // 10 m/s along x, round and round the level
            o->localPosition.x = o->localPosition.x > 190 ? -190.0f : o->localPosition.x + 0.2f;
        for (auto* w : rear) w->motorTorque = glm::length(truck->velocity()) < 5 ? 1500.0f : 0.0f;
    }
};

BenchWorld benchWorld() {
    BenchWorld b;
    b.engine = testsupport::startEngine(testsupport::fixtureOptions("physics"), "bench");
    pf::Scene& s = *b.engine->scene();
    buildLevel(s);
    for (const char* p : {"Truck/FL", "Truck/FR"})
        s.find(p)->getComponent<pf::PhysicsWheel>()->steerAngle = 12;
    for (const char* p : {"Truck/RL", "Truck/RR"})
        b.rear.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    b.truck = s.find("Truck")->getComponent<pf::RigidBody>();
    b.traffic = s.findAllWithTag("");
    std::erase_if(b.traffic, [](pf::Object* o) { return o->name != "Traffic"; });
    b.world = &pf::PhysicsWorld::of(s);
    for (int i = 0; i < 100; ++i) {  // settled and rolling
        b.drive();
        b.world->fixedStep(pf::Time::kFixedStep);
    }
    return b;
}

using Clock = std::chrono::steady_clock;

// Times each step whole and reads how much of it was Bullet's own step.
template <class Step>
void againstBullet(benchmark::State& state, pf::PhysicsWorld& world, Step&& step) {
    double engineSeconds = 0, bulletSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        step();
        engineSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        bulletSeconds += world.lastBulletSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["bullet_us"] = bulletSeconds / n * 1e6;
    state.counters["ratio"] = bulletSeconds > 0 ? engineSeconds / bulletSeconds : 0;
}

void BM_BenchWorldVsBullet(benchmark::State& state) {
    BenchWorld a = benchWorld();
    againstBullet(state, *a.world, [&] {
        a.drive();
        a.world->fixedStep(pf::Time::kFixedStep);
    });
}
BENCHMARK(BM_BenchWorldVsBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Level 5 driven with W held to just before the crossing, then its world stepped on its own.
std::unique_ptr<pf::Engine> level5() {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    auto e = testsupport::startEngine(o, "level_5");
    for (int i = 0; i < 60; ++i) e->frame(1.0f / 60);
    pf::Input::keyEvent("W", true);
    for (int i = 0; i < 200; ++i) e->frame(1.0f / 60);
    pf::Input::keyEvent("W", false);
    return e;
}

void BM_Level5WorldVsBullet(benchmark::State& state) {
    auto e = level5();
    pf::PhysicsWorld& w = pf::PhysicsWorld::of(*e->scene());
    againstBullet(state, w, [&] { w.fixedStep(pf::Time::kFixedStep); });
}
BENCHMARK(BM_Level5WorldVsBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PhysicsStep(benchmark::State& state) {
    auto e = testsupport::startEngine(testsupport::fixtureOptions("physics"), "bench");
    pf::Engine& engine = *e;
    pf::Scene& s = *engine.scene();
    buildLevel(s);
    std::vector<pf::PhysicsWheel*> front, rear;
    for (const char* p : {"Truck/FL", "Truck/FR"})
        front.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    for (const char* p : {"Truck/RL", "Truck/RR"})
        rear.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    for (auto* w : front) w->steerAngle = 12;
    auto* truck = s.find("Truck")->getComponent<pf::RigidBody>();
    std::vector<pf::Object*> traffic = s.findAllWithTag("");
    std::erase_if(traffic, [](pf::Object* o) { return o->name != "Traffic"; });
    pf::PhysicsWorld& world = pf::PhysicsWorld::of(s);
    auto one = [&] {
        for (pf::Object* o : traffic)  // 10 m/s along x, round and round the level
            o->localPosition.x = o->localPosition.x > 190 ? -190.0f : o->localPosition.x + 0.2f;
        for (auto* w : rear) w->motorTorque = glm::length(truck->velocity()) < 5 ? 1500.0f : 0.0f;
        world.fixedStep(pf::Time::kFixedStep);
    };
    for (int i = 0; i < 100; ++i) one();  // settled and rolling
    for (auto _ : state) one();
    state.counters["truck_speed"] = glm::length(truck->velocity());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
