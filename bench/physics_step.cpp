// One physics step of a level-sized world: the test truck and its hitched trailer on 8 wheels,
// 10 traffic bodies moved by code, 300 static boxes and a ground mesh of 8,192 triangles.
//   build/physics_step  (target: one step well under 0.3 ms)

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/app/Engine.h"
#include "platform/core/Time.h"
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
        o->addComponent<pf::RigidBody>()->isKinematic = true;
        o->addComponent<pf::BoxCollider>()->size = pf::Vec3(2, 1.5f, 4.5f);
    }
}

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
