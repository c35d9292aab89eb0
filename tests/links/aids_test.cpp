// The aids: the free-flight camera's look limits and speeds, the route camera's loop and its
// route holder, the two frame-rate displays, and the scrolling texture.

#include <set>

#include <gtest/gtest.h>

#include "LinksGame.h"
#include "support/RunGame.h"
#include "aids/FlyCam.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScreenLabel.h"

using namespace linkstest;

namespace {

json fieldsOf(const Game& g, const std::string& object, const std::string& type) {
    return testsupport::fields(g.dump(), object, type);
}

TEST(FreeflightCamera, LooksOnlyWithTheRightButtonAndStopsPitchAt89_5) {
    Game g("freeflight");
    g.run(1);
    pf::Object* cam = g.find("Cam");
    EXPECT_TRUE(cam->getComponent<pf::RigidBody>()->freezeRotation);
    // Without the right button the mouse does not turn the camera.
    pf::Input::mouseMoveEvent({100, 100});
    g.run(1);
    pf::Input::mouseMoveEvent({300, 1100});
    g.run(1);
    EXPECT_EQ(cam->localRotation, pf::Quat(1, 0, 0, 0));
    // Held: far upward stops at 89.5 degrees of pitch (looking up is a negative x angle).
    pf::Input::mouseButtonEvent(1, true, {300, 1100});
    g.run(1);
    pf::Input::mouseMoveEvent({300, 2100});
    g.run(1);
    EXPECT_FLOAT_EQ(fieldsOf(g, "Cam", "FreeflightCamera")["rotY"].get<float>(), 89.5f);
    EXPECT_NEAR(cam->localEulerAngles().x, 360 - 89.5f, 1e-3f);
    // Sideways: 200 px right is 20 units of "Mouse X", 5 degrees each.
    pf::Input::mouseMoveEvent({500, 2100});
    g.run(1);
    EXPECT_NEAR(cam->localEulerAngles().y, 100, 1e-2f);
}

struct SpeedCase {
    const char* key;
    bool shift;
    pf::Vec3 perSecond;
};
class FreeflightSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(FreeflightSpeed, MovesAlongItsOwnAxes) {
    const SpeedCase& c = GetParam();
    Game g("freeflight");
    if (c.shift) pf::Input::keyEvent("LeftShift", true);
    pf::Input::keyEvent(c.key, true);
    g.run(60);  // the axis has ramped up to 1
    const pf::Vec3 before = g.find("Cam")->localPosition;
    g.run(60);
    const pf::Vec3 moved = g.find("Cam")->localPosition - before;
    EXPECT_NEAR(moved.x, c.perSecond.x, 1e-2f);
    EXPECT_NEAR(moved.y, c.perSecond.y, 1e-2f);
    EXPECT_NEAR(moved.z, c.perSecond.z, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Aids, FreeflightSpeed,
                         ::testing::Values(SpeedCase{"W", false, {0, 0, 10}},
                                           SpeedCase{"W", true, {0, 0, 50}},
                                           SpeedCase{"S", false, {0, 0, -10}},
                                           SpeedCase{"D", true, {50, 0, 0}}));

TEST(FlyCam, LoopsAlongTheRouteFromTheHolder) {
    Game g("fly");
    g.run(1);
    EXPECT_EQ(g.dump()["statics"]["WaypointCam.waypoints"],
              (json{"Route", "Route/P1", "Route/P2"}));
    // Within 10 units of the holder at the start: on to P1 at once, then P2, then back to 0.
    std::vector<int> order;
    for (int i = 0; i < 60 * 30; ++i) {
        g.run(1);
        const int w = fieldsOf(g, "Cam", "FlyCam")["currentWaypoint"];
        if (order.empty() || order.back() != w) order.push_back(w);
        if (order.size() >= 5) break;
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST(FlyCam, ADestroyedWaypointLeavesTheRoute) {
    Game g("fly");
    g.run(1);
    pf::Object* p1 = g.find("P1");
    ASSERT_NE(p1, nullptr);
    p1->scene().destroy(p1);
    g.run(1);
    EXPECT_EQ(g.dump()["statics"]["WaypointCam.waypoints"], (json{"Route", "Route/P2"}));
    // The camera flies on over the two points left.
    std::set<int> seen;
    for (int i = 0; i < 60 * 30; ++i) {
        g.run(1);
        seen.insert(fieldsOf(g, "Cam", "FlyCam")["currentWaypoint"].get<int>());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(FlyCam, WithoutARouteStandsStill) {
    Game g("fly");
    g.run(1);
    // The route goes with its holder's scene.
    pf::SceneManager::load("fly_empty");
    g.run(30);
    EXPECT_TRUE(WaypointCam::waypoints.empty());
    EXPECT_EQ(g.find("Cam")->position(), pf::Vec3(1, 2, 3));
}

TEST(FrameRate, BothDisplaysRead60AndRealTimeIgnoresThePause) {
    Game g("utilities");
    g.run(40);  // past the first half second
    json d = g.dump();
    const auto labels = gui(d, "label");
    ASSERT_EQ(labels.size(), 1u);
    // The first interval also counts the frame of the start, so it reads a little above 60.
    auto reading = [](const json& label) {
        const std::string text = label["text"];
        EXPECT_EQ(text.rfind("FPS: ", 0), 0u) << text;
        EXPECT_EQ(text.size() - text.find('.'), 3u) << text;  // two decimals
        return std::stod(text.substr(5));
    };
    EXPECT_NEAR(reading(labels[0]), 60, 2.1);
    EXPECT_EQ(labels[0]["rect"], (json{1130, 670, 100, 30}));
    EXPECT_NEAR(std::stod(g.component<pf::ScreenLabel>("Label")->text), 60, 0.01);

    pf::Time::setTimeScale(0);
    g.run(70);
    EXPECT_NEAR(reading(gui(g.dump(), "label")[0]), 60, 2.1);
    pf::Time::setTimeScale(1);
}

TEST(ScrollUV, OneRepeatEveryTwoSeconds) {
    Game g("utilities");
    g.run(120);
    const pf::Vec2 off = g.component<pf::MeshRenderer>("Water")->material().mainTextureOffset;
    const float t = static_cast<float>(pf::Time::time());
    EXPECT_NEAR(t, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(off.x, t * 0.5f);
    EXPECT_FLOAT_EQ(off.y, t * 0.5f);
}

}  // namespace
