// World actors: the traffic follower's loop, its 8-metre rule and per-frame speed, the timed
// destroyer, the circling actor and the route markers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/GameEngine.h"
#include "world/destroyAfter.h"
#include "world/etrafindadon.h"
#include "world/takip.h"
#include "world/waypointManager.h"

using testsupport::frames;
using testsupport::gameEngine;

namespace {
takip& follower(pf::Engine& e, const std::string& id) {
    return *e.scene()->findById(id)->getComponent<takip>();
}
}  // namespace

TEST(Traffic, ThreeWaypointsAreDrivenInALoopForEver) {
    auto e = gameEngine("world", "traffic");
    std::vector<int> visited{0};
    for (int i = 0; i < 3000; ++i) {
        e->frame(1.0f / 60);
        const int s = follower(*e, "car").sayac;
        if (s != visited.back()) visited.push_back(s);
    }
    ASSERT_GE(visited.size(), 8u);
    EXPECT_THAT(std::vector<int>(visited.begin(), visited.begin() + 8),
                ::testing::ElementsAre(0, 1, 2, 0, 1, 2, 0, 1));
    EXPECT_EQ(follower(*e, "car").waypoint.size(), 3u);
}

TEST(Traffic, ADestroyedWaypointLeavesTheRouteWhenItGoes) {
    // The route is looked at again only once something was destroyed: first something else (the
    // 5 s skid mark), which leaves the route as it is, then its second point.
    auto e = gameEngine("world", "traffic");
    takip& t = follower(*e, "car");
    frames(*e, 320);  // past the skid mark's 5 s
    ASSERT_EQ(e->scene()->findById("skid"), nullptr);
    EXPECT_EQ(t.waypoint.size(), 3u);
    e->scene()->destroy(e->scene()->find("route/wp1"));  // goes at the end of the next frame
    frames(*e, 2);
    ASSERT_EQ(t.waypoint.size(), 2u);
    EXPECT_EQ(t.waypoint[1]->name, "wp2");
    std::vector<int> visited{t.sayac};
    for (int i = 0; i < 3000; ++i) {
        e->frame(1.0f / 60);
        if (t.sayac != visited.back()) visited.push_back(t.sayac);
    }
    EXPECT_THAT(
        std::vector<int>(visited.begin(), visited.begin() + 4),
        ::testing::AnyOf(::testing::ElementsAre(0, 1, 0, 1), ::testing::ElementsAre(1, 0, 1, 0)));
}

TEST(Traffic, IndexMovesOnWithinEightMetresAndCloseWaypointsGoInConsecutiveFrames) {
    auto e = gameEngine("world", "traffic");
    takip& t = follower(*e, "near");
    e->frame(1.0f / 60);  // 8 m from "a" (inclusive): on to "b"
    EXPECT_FLOAT_EQ(t.mesafe, 8.0f);
    EXPECT_EQ(t.sayac, 1);
    e->frame(1.0f / 60);  // "b", 0.3 m beyond "a", is within 8 m after one step: on to "c"
    EXPECT_EQ(t.sayac, 2);
    e->frame(1.0f / 60);
    EXPECT_EQ(t.sayac, 2);
}

TEST(Traffic, SpeedIsPerFrameSoItFollowsTheFrameRate) {
    for (const auto& [fps, metres] : {std::pair{30, 30 / 2.8f}, std::pair{60, 60 / 2.8f}}) {
        auto e = gameEngine("world", "traffic");
        pf::Object* near = e->scene()->findById("near");
        near->setPosition({100, 0, 20});  // straight in front of "c", far away
        follower(*e, "near").sayac = 2;
        frames(*e, fps, 1.0f / static_cast<float>(fps));  // one second
        EXPECT_NEAR(near->position().z - 20, metres, 1e-3f) << fps << " frames per second";
    }
}

TEST(Traffic, TurnTakesFivePercentOfTheRemainingAnglePerFrame) {
    auto e = gameEngine("world", "traffic");
    pf::Object* car = e->scene()->findById("car");
    car->setPosition({0, 0, 0});
    car->setRotation(pf::angleAxis(90, {0, 1, 0}));  // facing +x, waypoint straight ahead in +z
    e->frame(1.0f / 60);
    // 90 degrees off: one frame turns 4.5 degrees towards it (anticlockwise seen from above).
    EXPECT_NEAR(pf::quatToEuler(car->rotation()).y, 85.5f, 1e-3f);
}

TEST(Traffic, RouteWithoutWaypointsLeavesTheVehicleStill) {
    auto e = gameEngine("world", "traffic");
    frames(*e, 10);
    EXPECT_EQ(e->scene()->findById("still")->position(), pf::Vec3(0, 0, -50));
}

TEST(DestroyAfter, ObjectGoesInTheFirstFrameInWhichItsLifetimeHasAddedUp) {
    for (const float dt : {0.25f, 1.0f / 60}) {
        auto e = gameEngine("world", "traffic");
        float sum = 0;
        int expected = 0;
        while (sum < 5.0f) {
            sum += dt;
            ++expected;
        }
        frames(*e, expected - 1, dt);
        ASSERT_NE(e->scene()->findById("skid"), nullptr) << dt;
        e->frame(dt);
        EXPECT_EQ(e->scene()->findById("skid"), nullptr) << dt;
    }
}

TEST(Etrafindadon, FacesItsTargetWhileSlidingSidewaysAtOneMetrePerSecond) {
    auto e = gameEngine("world", "circle");
    pf::Object* runner = e->scene()->findById("runner");
    pf::Object* post = e->scene()->findById("post");
    frames(*e, 1, 0.5f);
    EXPECT_NEAR(runner->position().x, 0.5f, 1e-4f);  // right of a runner facing +z
    float last = 10;
    for (int i = 0; i < 50; ++i) {
        e->frame(0.1f);
        const float d = glm::distance(runner->position(), post->position());
        EXPECT_GT(d, last);  // each straight step widens the circle a little
        last = d;
    }
    const pf::Vec3 toPost = glm::normalize(post->position() - runner->position());
    // Faces the post as of its last turn, before that frame's step.
    EXPECT_GT(glm::dot(runner->forward(), toPost), 0.999f);
    EXPECT_LT(last, 10.2f);
}

TEST(WaypointManager, MarksItsObjectAndEveryDescendantWithTwoGreenSpheres) {
    auto e = gameEngine("world", "traffic");
    auto* wm = e->scene()->findById("markers")->getComponent<waypointManager>();
    auto m = wm->markers();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].radius, 1.0f);
    EXPECT_EQ(m[1].radius, 0.5f);
    EXPECT_EQ(m[4].position, pf::Vec3(1, 0, 10));
    EXPECT_EQ(m[5].color, (pf::Color{0, 1, 0, 1}));
}
