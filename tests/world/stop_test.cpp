// Stop markers: a traffic car that runs into "durdur" stops for good and logs "dur !"; contacts
// with anything else leave it driving.

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"
#include "world/takip.h"

using testsupport::frames;
using testsupport::gameEngine;

// The marker meets the car whatever its body: a dynamic one (bounced back a little by the marker)
// or a kinematic one, as the game's traffic cars have (a body that only follows its transform
// meets a static marker all the same).
class StopMarkerBody : public ::testing::TestWithParam<bool> {};

TEST_P(StopMarkerBody, CarRunningIntoItStopsForGoodAndLogs) {
    const bool kinematic = GetParam();
    auto e = gameEngine("world", "stop");
    pf::Object* car = e->scene()->findById("car");
    car->getComponent<pf::RigidBody>()->kinematic = kinematic;
    auto* follower = car->getComponent<takip>();
    frames(*e, 60);  // 0.25 m a frame: the marker 10 m ahead is reached within a second
    EXPECT_TRUE(follower->dur);
    EXPECT_FALSE(follower->enabled());  // durdur switched it off as well
    const auto& log = pf::Log::lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "dur !"), log.end());
    const pf::Vec3 stopped = car->position();
    EXPECT_LT(stopped.z, 10.0f);
    EXPECT_GT(stopped.z, 5.0f);  // it met the marker, not something on the way
    frames(*e, 120);
    // Only the bounce off the marker, damped by the body's drag, moves a dynamic car any more; a
    // kinematic one stays exactly where it stopped.
    if (kinematic)
        EXPECT_EQ(car->position(), stopped);
    else
        EXPECT_LT(glm::distance(car->position(), stopped), 0.3f);
    EXPECT_EQ(follower->sayac, 0);
}

INSTANTIATE_TEST_SUITE_P(Bodies, StopMarkerBody, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "kinematic" : "dynamic"; });

TEST(StopMarker, ContactWithAnythingElseIsIgnored) {
    auto e = gameEngine("world", "stop");
    e->frame(1.0f / 60);
    pf::Object* car = e->scene()->findById("car");
    pf::Contact c;
    c.collider = e->scene()->findById("wall")->getComponent<pf::Collider>();
    for (const auto& comp : car->components()) comp->onContactBegin(c);  // takip and durdur
    EXPECT_FALSE(car->getComponent<takip>()->dur);
    EXPECT_TRUE(car->getComponent<takip>()->enabled());
}
