// How the truck drives with the tuning of its prefab: smooth pull up to the speed cap, braking to a
// standstill that stays put, the reverse cap, a gentle ramp, steering at parking speed that follows
// the wheel, the trailer towed through a full-lock turn without jitter, and setting off in reverse
// at a full lock.

#include <cmath>

#include <gtest/gtest.h>

#include "level/k_LevelManager.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_PalancaCambios.h"
#include "truck/t_kontrolmobile.h"

namespace {

using testsupport::kDt;

struct Drive {
    std::unique_ptr<pf::Engine> e;
    pf::Object* truck = nullptr;
    pf::RigidBody* body = nullptr;

    explicit Drive(const std::string& scene) {
        pf::EngineOptions o = testsupport::fixtureOptions("driving");
        o.assetsDir = testsupport::gameAssets();
        e = testsupport::startEngine(o, scene);
        truck = e->scene()->findById("truck");
        body = truck->getComponent<pf::RigidBody>();
        run(0.5f);  // settle on the springs
    }
    float speed() const { return glm::length(body->velocity()); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) e->frame(kDt);
    }
    /// Holds the steering wheel at `angle` through the next frame (the truck reads it in the
    /// physics steps, before the free wheel springs back in the frame update).
    void steerFrame(float angle) {
        truck->getComponent<k_CamionManejo>()->volante->angle = angle;
        e->frame(kDt);
    }
};

float yawOf(const pf::Object* o) {
    const pf::Vec3 f = o->forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(Driving, PullsSmoothlyUpToTheCapAndBrakesToAStandstillThatStays) {
    Drive d("flat");
    pf::Input::keyEvent("W", true);
    float last = 0, top = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        d.e->frame(kDt);
        const float v = d.speed();
        EXPECT_GT(v, last - 0.05f) << "frame " << i << ": no surges or stalls while pulling";
        last = v;
        top = std::max(top, v);
    }
    EXPECT_GT(d.speed(), 5.5f);
    EXPECT_LT(top, 6.6f);  // the cap of 6 m/s, overshooting by at most one step of torque
    pf::Input::keyEvent("W", false);
    pf::Input::keyEvent("S", true);
    d.run(5);
    EXPECT_LT(d.speed(), 0.05f);
    const pf::Vec3 stopped = d.truck->position();
    d.run(5);
    EXPECT_LT(glm::distance(d.truck->position(), stopped), 0.05f) << "no creep while braked";
    pf::Input::keyEvent("S", false);
    d.run(5);
    EXPECT_LT(glm::distance(d.truck->position(), stopped), 0.05f) << "nor once let go, on the flat";
}

TEST(Driving, ReverseIsCappedAtThreeMetresASecond) {
    Drive d("flat");
    d.truck->getComponent<k_CamionManejo>()->palancaCambios->palancaReversa = true;
    pf::Input::keyEvent("W", true);
    d.run(12);
    pf::Input::keyEvent("W", false);
    EXPECT_GT(d.speed(), 2.5f);
    EXPECT_LT(d.speed(), 3.4f);
    EXPECT_LT(d.truck->position().z, -20.0f);
}

TEST(Driving, ClimbsAGentleRamp) {
    Drive d("ramp");
    pf::Input::keyEvent("W", true);
    d.run(16);
    pf::Input::keyEvent("W", false);
    EXPECT_GT(d.truck->position().z, 65.0f);
    EXPECT_GT(d.truck->position().y, 4.0f);  // on the plateau, 3.5 m up
    EXPECT_GT(d.speed(), 4.0f);
}

TEST(Driving, SteersAtParkingSpeedAlongTheCircleTheWheelAsksFor) {
    Drive d("flat");
    pf::Input::keyEvent("W", true);
    d.run(0.6f);
    pf::Input::keyEvent("W", false);  // rolling at about 1.5 m/s
    // Wheel at -240: the front wheels steer 20 degrees right; wheelbase 5 m gives a 13.7 m radius.
    const float yaw0 = yawOf(d.truck);
    float travelled = 0;
    pf::Vec3 last = d.truck->position();
    for (int i = 0; i < 120; ++i) {
        d.steerFrame(-240);
        travelled += glm::distance(d.truck->position(), last);
        last = d.truck->position();
    }
    float turned = yawOf(d.truck) - yaw0;
    ASSERT_GT(travelled, 1.0f);
    const float radius = travelled / glm::radians(turned);
    EXPECT_GT(turned, 0) << "a wheel turned clockwise turns the truck right";
    EXPECT_NEAR(radius, 5.0f / std::tan(glm::radians(20.0f)), 3.0f);
}

TEST(Driving, TowsTheTrailerThroughAFullLockTurnWithoutJitter) {
    Drive d("towing");
    pf::Object* trailer = d.e->scene()->findById("trailer");
    const float height = trailer->position().y;
    pf::Input::keyEvent("W", true);
    d.run(2);
    pf::Input::keyEvent("W", false);
    float lastAngle = 0, maxStep = 0, maxBob = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        d.steerFrame(i % 60 < 50 ? 500.0f : 0.0f);  // full lock left, a short straightening
        if (i % 20 == 0) pf::Input::keyEvent("W", i % 40 == 0);  // keep it rolling gently
        float angle = yawOf(d.truck) - yawOf(trailer);
        angle = std::remainder(angle, 360.0f);
        if (i > 0) maxStep = std::max(maxStep, std::fabs(angle - lastAngle));
        lastAngle = angle;
        maxBob = std::max(maxBob, std::fabs(trailer->position().y - height));
    }
    pf::Input::keyEvent("W", false);
    EXPECT_FALSE(k_LevelManager::gameEnded) << "no crash of truck or trailer";
    EXPECT_LT(maxStep, 1.0f) << "the articulation angle changes smoothly, degrees per frame";
    EXPECT_LT(maxBob, 0.1f) << "the trailer does not bounce, metres";
    // Still coupled: the kingpin stays on the hitch point.
    const pf::Vec3 kingpin = trailer->transformPoint({0, -0.35f, 3.5f});
    const pf::Vec3 hitch = d.truck->transformPoint({0, 0.35f, -2.2f});
    EXPECT_LT(glm::distance(glm::vec2(kingpin.x, kingpin.z), glm::vec2(hitch.x, hitch.z)), 0.4f);
}

// Setting off in reverse at a full lock, alone and with the trailer hitched: the rear wheels'
// drive (a third of the forward pull) keeps the truck rolling round its circle, where both front
// tyres turned alike once held each other to a crawl.
TEST(Driving, SetsOffInReverseAtAFullLockAndKeepsRolling) {
    struct Case {
        const char* scene;
        float wheel;
    };
    for (const Case c :
         {Case{"flat", 500}, Case{"flat", -500}, Case{"towing", 500}, Case{"towing", -500}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.wheel > 0 ? ", left lock" : ", right lock"));
        Drive d(c.scene);
        d.truck->getComponent<k_CamionManejo>()->palancaCambios->palancaReversa = true;
        pf::Input::keyEvent("W", true);
        const float yaw0 = yawOf(d.truck);
        float travelled = 0, late = 0;
        pf::Vec3 last = d.truck->position();
        for (int i = 0; i < 6 * 60; ++i) {
            d.steerFrame(c.wheel);
            const float step = glm::distance(d.truck->position(), last);
            travelled += step;
            if (i >= 5 * 60) late += step;
            last = d.truck->position();
        }
        pf::Input::keyEvent("W", false);
        const float turned = std::remainder(yawOf(d.truck) - yaw0, 360.0f);
        EXPECT_FALSE(k_LevelManager::gameEnded);
        // About 4 m alone and 3 m with the trailer (once 0.4 m and nothing).
        EXPECT_GT(travelled, 2.5f) << "metres in 6 s";
        EXPECT_GT(late, 0.5f) << "metres in the sixth second: still rolling";
        // Backing with the wheel turned left swings the nose left, like driving forwards.
        EXPECT_GT(turned * c.wheel, 0) << turned << " degrees";
    }
}
