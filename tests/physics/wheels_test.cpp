// The raycast wheel on the 5 t test truck (tests/fixtures/physics/prefabs/truck.json).

#include <algorithm>
#include <cmath>
#include <cstring>

#include "PhysicsTest.h"
#include "support/RunGame.h"

using namespace physicstest;

namespace {

struct Truck {
    pf::RigidBody* body;
    pf::PhysicsWheel *fl, *fr, *rl, *rr;
    std::vector<pf::PhysicsWheel*> all() const { return {fl, fr, rl, rr}; }
    void motor(float t) {
        for (auto* w : all()) w->motorTorque = t;
    }
    void brake(float t) {
        for (auto* w : all()) w->brakeTorque = t;
    }
    void steer(float deg) { fl->steerAngle = fr->steerAngle = deg; }
    float speed() const { return glm::dot(body->velocity(), body->object().forward()); }
};

Truck truck(pf::Engine& e) {
    return {find<pf::RigidBody>(e, "Truck"), find<pf::PhysicsWheel>(e, "Truck/FL"),
            find<pf::PhysicsWheel>(e, "Truck/FR"), find<pf::PhysicsWheel>(e, "Truck/RL"),
            find<pf::PhysicsWheel>(e, "Truck/RR")};
}

/// Heading in degrees, clockwise from +z seen from above.
float heading(const pf::Object& o) {
    const pf::Vec3 f = o.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(PhysicsWheels, AtRestSuspensionCarriesTheWeight) {
    auto e = makeEngine("flat");
    Truck t = truck(*e);
    steps(*e, 150);
    float sum = 0;
    for (auto* w : t.all()) {
        const auto hit = w->groundHit();
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->name(), "Ground");
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
        sum += hit->force;
        EXPECT_EQ(w->rpm(), 0.0f);  // rolling resistance holds it
        // Resting at the target position, half of the travel.
        EXPECT_NEAR(w->worldPose().position.y, 0.5f, 0.01f);
    }
    EXPECT_NEAR(sum, 5000 * 9.81f, 0.02f * 5000 * 9.81f);
    EXPECT_LT(glm::length(t.body->velocity()), 1e-3f);
}

TEST(PhysicsWheels, MotorTorqueDrivesForwardAndBackward) {
    for (float torque : {1000.0f, -1000.0f}) {
        SCOPED_TRACE(torque);
        auto e = makeEngine("flat");
        Truck t = truck(*e);
        steps(*e, 50);
        t.motor(torque);
        steps(*e, 150);
        const float sign = torque > 0 ? 1.0f : -1.0f;
        // 8 kN on 5 t (and four 2.5 kg*m^2 wheels): 1.58 m/s^2 for 3 s, less rolling resistance.
        EXPECT_GT(t.speed() * sign, 4.2f);
        EXPECT_LT(t.speed() * sign, 4.8f);
        EXPECT_GT(t.body->object().position().z * sign, 5.0f);
        EXPECT_NEAR(t.body->object().position().x, 0.0f, 0.01f);  // straight
        for (auto* w : t.all()) {
            EXPECT_GT(w->rpm() * sign, 70.0f);
            // Rolling, not spinning: rpm matches the ground speed.
            EXPECT_NEAR(w->rpm(), t.speed() / (2 * 3.14159265f * 0.5f) * 60, 2.0f);
        }
    }
}

TEST(PhysicsWheels, BrakesStopWithoutRollingBackAndHold) {
    auto e = makeEngine("flat");
    Truck t = truck(*e);
    steps(*e, 50);
    t.motor(2500);
    for (int i = 0; i < 1000 && t.speed() < 10; ++i) steps(*e, 1);
    ASSERT_GE(t.speed(), 10.0f);
    t.motor(0);
    t.brake(6000);
    float leastRpm = 1e9f;
    int stoppedAt = -1;
    pf::Vec3 stoppedHere(0.0f);
    // The body point at road height: the nose dive and its rebound do not move it.
    const pf::Vec3 atRoad(0, -0.95f, 0);
    for (int i = 0; i < 250; ++i) {
        steps(*e, 1);
        for (auto* w : t.all()) leastRpm = std::min(leastRpm, w->rpm());
        if (stoppedAt < 0 && t.speed() < 1e-3f) {
            stoppedAt = i;
            stoppedHere = t.body->object().transformPoint(atRoad);
        }
    }
    // No wheel ever turns backwards: a thousandth of an rpm is rounding in the solver's passes
    // (the rebound after the stop), not a turn.
    EXPECT_GE(leastRpm, -1e-3f);
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 150);  // 48 kN of brakes on 5 t: about 1.3 s from 10 m/s, plus sliding
    for (auto* w : t.all()) EXPECT_EQ(w->rpm(), 0.0f);
    // Only the body rocks on its springs after the stop; the truck itself does not roll back.
    EXPECT_LT(stoppedHere.z - t.body->object().transformPoint(atRoad).z, 0.01f);
    const pf::Vec3 settled = t.body->object().position();
    steps(*e, 100);
    EXPECT_LT(glm::length(t.body->object().position() - settled), 1e-3f);
}

TEST(PhysicsWheels, BrakedOnTwelveDegreeSlopeHoldsForAMinute) {
    auto e = makeEngine("slope");
    Truck t = truck(*e);
    t.brake(3000);
    steps(*e, 100);  // settle onto the slope
    const pf::Vec3 at = t.body->object().position();
    steps(*e, 3000);  // 60 s
    EXPECT_LT(glm::length(t.body->object().position() - at), 0.01f);
    for (auto* w : t.all()) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_EQ(w->rpm(), 0.0f);
    }
}

TEST(PhysicsWheels, PositiveSteerTurnsRight) {
    auto e = makeEngine("flat");
    Truck t = truck(*e);
    steps(*e, 50);
    t.motor(1500);
    t.steer(15);
    steps(*e, 200);
    EXPECT_GT(heading(t.body->object()), 20.0f);
    EXPECT_GT(t.body->object().position().x, 1.0f);
    // The wheel pose turns with the steer angle: the axle (spin leaves it alone) is 15 degrees
    // round to the right of the body's.
    const pf::Quat rot = t.fl->worldPose().rotation;
    const pf::Vec3 axle = glm::inverse(t.body->object().rotation()) * (rot * pf::Vec3(1, 0, 0));
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), 15.0f, 0.01f);
}

TEST(PhysicsWheels, FullLockAtWalkingPaceIsSmooth) {
    auto e = makeEngine("flat");
    Truck t = truck(*e);
    steps(*e, 50);
    t.steer(35);
    float lastYawRate = 0, worstJump = 0, worstLift = 0;
    for (int i = 0; i < 400; ++i) {
        t.motor(std::clamp(20000.0f * (2.0f - t.speed()), -1000.0f, 3000.0f));
        steps(*e, 1);
        const float yawRate = t.body->angularVelocity().y;
        if (i < 150) {  // the turn and the speed settle first
            lastYawRate = yawRate;
            continue;
        }
        worstJump = std::max(worstJump, std::fabs(yawRate - lastYawRate));
        worstLift = std::max(worstLift, std::fabs(t.body->velocity().y));
        lastYawRate = yawRate;
    }
    EXPECT_NEAR(t.speed(), 2.0f, 0.1f);
    EXPECT_GT(lastYawRate, 0.3f);  // turning right at a steady rate
    EXPECT_LT(worstJump, 0.01f);
    EXPECT_LT(worstLift, 0.01f);
}

TEST(PhysicsWheels, TwoRunsAreBitEqual) {
    auto run = [] {
        auto e = makeEngine("road");
        Truck t = truck(*e);
        t.motor(2500);
        t.steer(20);
        steps(*e, 200);
        t.brake(3000);
        t.motor(0);
        steps(*e, 50);
        std::vector<float> out;
        for (const char* n : {"Truck", "Acoplado"}) {
            const pf::Object* o = e->scene()->find(n);
            const pf::Vec3 p = o->position();
            const pf::Quat q = o->rotation();
            const pf::Vec3 v = o->getComponent<pf::RigidBody>()->velocity();
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z});
        }
        for (auto* w : t.all()) out.push_back(w->rpm());
        return out;
    };
    const std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

TEST(PhysicsWheels, HeadlessRunDumpsBodyVelocityAndWheelState) {
    // The real runner: the drive scene's rear wheels have 1500 N*m from the start.
    auto r = testsupport::runGame(
        {"--scenes", testsupport::fixtures("physics"), "--scene", "drive", "--frames", "120"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto truck = testsupport::object(r.dump, "Truck");
    ASSERT_TRUE(truck.contains("rigidbody"));
    EXPECT_GT(truck["rigidbody"]["velocity"][2].get<float>(), 1.5f);  // 2 s at 1.2 m/s^2
    for (const char* n : {"FL", "FR", "RL", "RR"}) {
        const auto w = testsupport::object(r.dump, n);
        ASSERT_TRUE(w.contains("wheel")) << n;
        EXPECT_GT(w["wheel"]["rpm"].get<float>(), 30.0f) << n;
        EXPECT_TRUE(w["wheel"]["grounded"].get<bool>()) << n;
    }
}
