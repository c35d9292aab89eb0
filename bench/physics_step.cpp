// One physics step of a level-sized world (the test truck and its hitched trailer on 8 wheels,
// 10 traffic bodies moved by code, 300 static boxes and a ground mesh of 8,192 triangles), and of
// level 5's world, each next to a plain Bullet world of the same bodies whose wheels are Bullet's
// own raycast vehicle (RawBullet.h), both trucks driven at about 5 m/s and put back at their start
// every 150 steps: "ratio" is the whole engine step (transform sync, wheels and tyres, write-back,
// events and Bullet) over the plain world's step, vehicle included.
//   build/physics_step  (targets: one step well under 0.3 ms; ratio <= 1 on both worlds)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "RawBullet.h"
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
        w->setLocalPosition(pf::Vec3(x, -0.3f, -0.8f));
        auto* wc = w->addComponent<pf::PhysicsWheel>();
        wc->spring = 30000;
        wc->damper = 4000;
    }
    // 300 boxes along the roadsides of a 30 m circle and beyond.
    for (int i = 0; i < 300; ++i) {
        const float a = i * 0.37f, r = 45 + (i % 10) * 12.0f;
        pf::Object* o = s.createObject("Prop");
        o->setLocalPosition(pf::Vec3(r * std::cos(a), 1, r * std::sin(a)));
        o->addComponent<pf::BoxCollider>()->size = pf::Vec3(2, 2, 2);
    }
    for (int i = 0; i < 10; ++i) {
        pf::Object* o = s.createObject("Traffic");
        o->setLocalPosition(pf::Vec3(-150 + i * 30.0f, 1, 120));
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
            o->setLocalPosition({o->localPosition.x > 190 ? -190.0f : o->localPosition.x + 0.2f,
                                 o->localPosition.y, o->localPosition.z});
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

constexpr float kCruise = 5;      // m/s, both trucks
constexpr float kTorque = 1500;   // N*m on each driven wheel below cruising speed
constexpr int kResetEvery = 150;  // steps

// One truck (and what is hitched to it) in both worlds: the engine's physics wheels and the same
// wheels on Bullet's vehicle, driven alike, put back at their start every kResetEvery steps.
struct Drive {
    pf::RigidBody* truck = nullptr;
    std::vector<pf::RigidBody*> bodies;  // the truck first, then what rides with it
    std::vector<pf::PhysicsWheel*> driven, steered, all;
    float steer = 0;
    struct Start {
        pf::Object* o;
        pf::Vec3 position;
        pf::Quat rotation;
    };
    std::vector<Start> starts;

    void remember() {
        starts.clear();
        for (pf::RigidBody* b : bodies)
            starts.push_back({&b->object(), b->object().localPosition, b->object().localRotation});
    }
    void engine() {
        const float t = glm::length(truck->velocity()) < kCruise ? kTorque : 0.0f;
        for (auto* w : all) w->brakeTorque = 0;
        for (auto* w : driven) w->motorTorque = t;
        for (auto* w : steered) w->steerAngle = steer;
    }
    void raw(rawbullet::World& r) {
        const float t = r.speed(*truck) < kCruise ? kTorque : 0.0f;
        for (auto* w : all) r.drive(*w, 0, 0);
        for (auto* w : driven) r.drive(*w, t, 0);
        for (auto* w : steered) r.drive(*w, 0, steer);
    }
    /// Both back at the start, rolling at cruising speed.
    void reset(rawbullet::World& r) {
        for (const Start& s : starts) {
            s.o->setLocalPosition(s.position);
            s.o->setLocalRotation(s.rotation);
        }
        for (pf::RigidBody* b : bodies) {
            b->setVelocity(b->object().forward() * kCruise);
            b->setAngularVelocity(pf::Vec3(0.0f));
        }
        r.reset(bodies, kCruise);
    }
};

// Times the engine's step and the plain Bullet world's step of the same bodies one after the
// other in each iteration, so that their ratio holds while the machine's speed drifts.
void againstRawBullet(benchmark::State& state, pf::Scene& scene, Drive& d,
                      const std::function<void()>& engineScripts) {
    pf::PhysicsWorld& world = pf::PhysicsWorld::of(scene);
    rawbullet::World raw(scene);
    d.remember();
    double engineSeconds = 0, rawSeconds = 0, insideBullet = 0, engineSpeed = 0, rawSpeed = 0;
    long steps = 0;
    d.reset(raw);
    for (auto _ : state) {
        if (steps % kResetEvery == 0) d.reset(raw);
        const auto t0 = Clock::now();
        engineScripts();
        d.engine();
        world.fixedStep(pf::Time::kFixedStep);
        const auto t1 = Clock::now();
        d.raw(raw);
        raw.step(pf::Time::kFixedStep);
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        insideBullet += world.lastBulletSeconds();
        engineSpeed += glm::length(d.truck->velocity());
        rawSpeed += raw.speed(*d.truck);
        ++steps;
    }
    const double n = static_cast<double>(std::max(steps, 1L));
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["raw_bullet_us"] = rawSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
    // Bullet's own step within the engine's, the wheels' passes after its solve included.
    state.counters["in_bullet_us"] = insideBullet / n * 1e6;
    state.counters["engine_mps"] = engineSpeed / n;
    state.counters["raw_mps"] = rawSpeed / n;
}

void BM_BenchWorldVsBullet(benchmark::State& state) {
    BenchWorld a = benchWorld();
    pf::Scene& s = *a.engine->scene();
    Drive d;
    d.truck = a.truck;
    d.bodies = {a.truck, s.find("Acoplado")->getComponent<pf::RigidBody>()};
    d.driven = a.rear;
    for (const char* p : {"Truck/FL", "Truck/FR"})
        d.steered.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    for (const auto& o : s.objects())
        if (auto* w = o->getComponent<pf::PhysicsWheel>()) d.all.push_back(w);
    d.steer = 12;
    againstRawBullet(state, s, d, [&] {
        for (pf::Object* o : a.traffic)  // 10 m/s along x, round and round the level
            o->setLocalPosition({o->localPosition.x > 190 ? -190.0f : o->localPosition.x + 0.2f,
                                 o->localPosition.y, o->localPosition.z});
    });
}
BENCHMARK(BM_BenchWorldVsBullet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Level 5 after its first second, its world stepped on its own with the truck driven straight
// towards the crossing (the crossing's traffic standing where it was: no frames, no scripts).
void BM_Level5WorldVsBullet(benchmark::State& state) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.assetsDir = testsupport::gameAssets();
    auto e = testsupport::startEngine(o, "level_5");
    for (int i = 0; i < 60; ++i) e->frame(1.0f / 60);
    pf::Scene& s = *e->scene();
    Drive d;
    d.truck = s.find("Truck")->getComponent<pf::RigidBody>();
    d.bodies = {d.truck};
    for (const char* p : {"Truck/WheelRL", "Truck/WheelRR"})
        d.driven.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    for (const char* p : {"Truck/WheelFL", "Truck/WheelFR"})
        d.steered.push_back(s.find(p)->getComponent<pf::PhysicsWheel>());
    d.all = d.driven;
    d.all.insert(d.all.end(), d.steered.begin(), d.steered.end());
    againstRawBullet(state, s, d, [] {});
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
            o->setLocalPosition({o->localPosition.x > 190 ? -190.0f : o->localPosition.x + 0.2f,
                                 o->localPosition.y, o->localPosition.z});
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
