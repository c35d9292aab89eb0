// The test truck with its trailer on a configurable joint (tests/fixtures/physics/road.json).

#include <algorithm>
#include <cmath>

#include "PhysicsTest.h"

using namespace physicstest;

namespace {

struct Rig {
    pf::RigidBody* truck;
    pf::RigidBody* trailer;
    pf::Joint* joint;
    std::vector<pf::PhysicsWheel*> truckWheels, trailerWheels;
    pf::PhysicsWheel* rearLeft;

    /// Distance between the truck's hitch point and the trailer's joint anchor.
    float separation() const {
        return glm::length(truck->object().transformPoint(pf::Vec3(0, 0, -3)) -
                           trailer->object().transformPoint(joint->anchor));
    }
    pf::Vec3 anchor() const { return trailer->object().transformPoint(joint->anchor); }
    /// Trailer heading relative to the truck, degrees, positive clockwise seen from above.
    float fold() const {
        const pf::Vec3 a = truck->object().forward(), b = trailer->object().forward();
        return glm::degrees(std::atan2(glm::cross(a, b).y, glm::dot(a, b)));
    }
    void drive(float torque) {
        for (auto* w : truckWheels) w->motorTorque = torque;
    }
    void unhitch() {
        joint->setConnectedBody(nullptr);
        joint->setZMotion(pf::JointMotion::Free);
    }
    void hitch() {
        joint->setConnectedBody(truck);
        joint->setZMotion(pf::JointMotion::Locked);
    }
};

/// The tongue plate is there for the wheel-ray test only; elsewhere it would carry the truck's
/// rear wheels whenever the trailer is unhitched.
Rig rig(pf::Engine& e, bool withTongue = false) {
    if (!withTongue) e.scene()->find("Acoplado/Tongue")->setActive(false);
    Rig r;
    r.truck = find<pf::RigidBody>(e, "Truck");
    r.trailer = e.scene()->find("Acoplado")->getComponent<pf::RigidBody>();
    r.joint = r.trailer->object().getComponent<pf::Joint>();
    for (const char* n : {"Truck/FL", "Truck/FR", "Truck/RL", "Truck/RR"})
        r.truckWheels.push_back(find<pf::PhysicsWheel>(e, n));
    for (const char* n : {"Acoplado/TL", "Acoplado/TR"})
        r.trailerWheels.push_back(find<pf::PhysicsWheel>(e, n));
    r.rearLeft = r.truckWheels[2];
    return r;
}

bool finite(const pf::Vec3& v) {
    return std::isfinite(v.x + v.y + v.z);
}

}  // namespace

TEST(PhysicsJoints, WheelRaysSkipTheOwnHitchedTrailerAndTriggerZones) {
    // The trailer's tongue lies under the truck's rear wheels: hitched it is part of the truck's
    // own vehicle and the rays pass through; unhitched it is somebody else's and is hit.
    struct Case {
        bool hitched;
        const char* rear;
    };
    for (const Case c : {Case{true, "Ground"}, Case{false, "Tongue"}}) {
        SCOPED_TRACE(c.hitched);
        auto e = makeEngine("road");
        Rig r = rig(*e, true);
        if (!c.hitched) r.unhitch();
        steps(*e, 1);
        const auto rear = r.rearLeft->groundHit();
        ASSERT_TRUE(rear);
        EXPECT_EQ(rear->collider->name(), c.rear);
        // The front wheels run under a trigger zone and still find the road.
        const auto front = r.truckWheels[0]->groundHit();
        ASSERT_TRUE(front);
        EXPECT_EQ(front->collider->name(), "Ground");
    }
}

TEST(PhysicsJoints, HitchedTrailerIsTowedRoundACircle) {
    auto e = makeEngine("road");
    Rig r = rig(*e);
    steps(*e, 25);
    r.truckWheels[0]->steerAngle = r.truckWheels[1]->steerAngle = 20;
    r.drive(1200);
    float worst = 0, turned = 0, lastHeading = 0;
    for (int i = 0; i < 1000; ++i) {
        steps(*e, 1);
        worst = std::max(worst, r.separation());
        const pf::Vec3 f = r.trailer->object().forward();
        const float h = glm::degrees(std::atan2(f.x, f.z));
        if (i > 0) turned += std::remainder(h - lastHeading, 360.0f);
        lastHeading = h;
        if (std::fabs(r.truck->velocity().z) + std::fabs(r.truck->velocity().x) > 4)
            r.drive(0);  // hold a walking pace
        else
            r.drive(1200);
    }
    EXPECT_LT(worst, 0.05f);
    EXPECT_GT(turned, 270.0f);  // right round, clockwise
    EXPECT_GT(glm::length(r.trailer->velocity()), 1.0f);
    EXPECT_LT(std::fabs(r.fold()), 60.0f);  // following, not folding
}

TEST(PhysicsJoints, UnhitchedTrailerStaysWhereItStandsFreeOnlyAlongItsLength) {
    auto e = makeEngine("road");
    Rig r = rig(*e);
    steps(*e, 25);
    r.unhitch();
    const pf::Vec3 start = r.anchor();
    // The joint's axes are the trailer's own as it stood when let go (nose down a little under
    // the hitch load), so the free line is its length then.
    const pf::Quat axes = r.trailer->object().rotation();
    r.trailer->setVelocity(pf::Vec3(0, 0, -1));  // a push backwards, along its own z
    r.drive(1500);                               // and the truck drives away
    steps(*e, 50);
    const pf::Vec3 moved = glm::inverse(axes) * (r.anchor() - start);
    EXPECT_LT(std::fabs(moved.x), 0.01f);
    EXPECT_LT(std::fabs(moved.y), 0.01f);
    EXPECT_LT(moved.z, -0.3f);
    EXPECT_GT(r.separation(), 1.0f);
    // Parked with its brakes on, as the trailer's wheels do while unhitched: it stays put.
    for (auto* w : r.trailerWheels) w->brakeTorque = 1000;
    steps(*e, 50);
    const pf::Vec3 parked = r.anchor();
    steps(*e, 100);
    EXPECT_LT(glm::length(r.anchor() - parked), 0.01f);
}

TEST(PhysicsJoints, RehitchingWhileMovingDoesNotJump) {
    auto e = makeEngine("road");
    Rig r = rig(*e);
    steps(*e, 25);
    r.drive(1500);
    steps(*e, 100);
    r.unhitch();  // the trailer rolls on by itself along its length
    steps(*e, 10);
    const float offset = r.separation();
    ASSERT_GT(offset, 0.05f);
    pf::Vec3 last = r.trailer->object().position();
    r.hitch();
    float worstStep = 0;
    for (int i = 0; i < 20; ++i) {
        steps(*e, 1);
        const pf::Vec3 now = r.trailer->object().position();
        const float allowed = glm::length(r.truck->velocity()) * pf::Time::kFixedStep;
        worstStep = std::max(worstStep, glm::length(now - last) - allowed);
        last = now;
    }
    EXPECT_LT(worstStep, 0.01f);
    // Held at the distance it had when hitched.
    EXPECT_NEAR(r.separation(), offset, 0.03f);
}

TEST(PhysicsJoints, JackknifePastNinetyDegreesStaysStable) {
    auto e = makeEngine("road");
    Rig r = rig(*e);
    // Start folded 100 degrees round the hitch, then back up into it for a while.
    pf::Object& t = r.trailer->object();
    const pf::Vec3 hitch = r.truck->object().transformPoint(pf::Vec3(0, 0, -3));
    t.setRotation(pf::angleAxis(100, pf::Vec3(0, 1, 0)));
    t.setPosition(hitch - t.rotation() * r.joint->anchor);
    steps(*e, 1);
    ASSERT_NEAR(r.fold(), 100.0f, 0.5f);
    r.drive(-600);
    float worst = 0, lastFold = r.fold(), worstTurn = 0;
    for (int i = 0; i < 200; ++i) {
        steps(*e, 1);
        ASSERT_TRUE(finite(t.position()));
        worst = std::max(worst, r.separation());
        worstTurn = std::max(worstTurn, std::fabs(r.fold() - lastFold));
        lastFold = r.fold();
    }
    EXPECT_LT(worst, 0.05f);
    EXPECT_GT(std::fabs(lastFold), 90.0f);
    EXPECT_LT(worstTurn, 2.0f);  // degrees per step: no snapping
    EXPECT_LT(glm::length(r.trailer->angularVelocity()), 2.0f);
}

TEST(PhysicsJoints, HitchZoneHearsTheTrailersHitchPointButNotItsOwnTruck) {
    // The truck's hitch zone reaches into the truck's own box; only other bodies count.
    auto e = makeEngine("road");
    Rig r = rig(*e);
    e->scene()->find("Truck/Hitch")->addComponent<Recorder>()->label = "hitch";
    steps(*e, 5);
    EXPECT_EQ(entries("hitch:enter:HitchPoint").size(), 1u);
    EXPECT_EQ(entries("hitch:stay:HitchPoint").size(), 4u);
    for (const auto& s : entries("hitch:"))
        EXPECT_EQ(s.find("BoxCollider"), std::string::npos) << s;
}
