// The car rig's on-screen controls: the draggable steering wheel's geometry, the pedals and the
// lever, and what the car makes of them (rear torque with the speed-squared drag, brakes and back
// lights, speed-dependent steering and the 3D steering wheel).

#include <cmath>

#include <gtest/gtest.h>

#include "carrig/car.h"
#include "carrig/fren.h"
#include "carrig/gaz.h"
#include "carrig/steeringwheel.h"
#include "carrig/vites.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScreenSprite.h"
#include "support/PlayTest.h"

using pf::Vec3;

namespace {

const Vec2 kCenter{200, 200}, kOnGaz{1150, 100}, kOnFren{1000, 100}, kOnLever{850, 100};

/// A point on a circle of `radius` about the wheel's centre, `deg` clockwise from straight up.
Vec2 rim(float deg, float radius = 80) {
    const float r = glm::radians(deg);
    return kCenter + radius * Vec2(std::sin(r), std::cos(r));
}

/// Presses the wheel at `from` degrees and drags along the rim to `to` in 10-degree moves,
/// keeping the finger down.
void dragAlongRim(pf::Engine& e, float from, float to) {
    Input::touchEvent(1, TouchPhase::Began, rim(from));
    e.frame(kDt);
    const float stepDeg = to > from ? 10.0f : -10.0f;
    for (float a = from + stepDeg; (stepDeg > 0 ? a <= to : a >= to); a += stepDeg) {
        Input::touchEvent(1, TouchPhase::Moved, rim(a));
        e.frame(kDt);
    }
}

/// The rig after its first frame (components started, the wheel listening).
std::unique_ptr<pf::Engine> rig(pf::Platform platform) {
    auto e = gameEngine("carrig", "rig", platform);
    e->frame(kDt);
    return e;
}

void setSpeedKmh(pf::Engine& e, float kmh) {
    comp<pf::RigidBody>(e, "car").setVelocity(Vec3(0, 0, kmh / 3.6f));
}

}  // namespace

TEST(SteeringWheel, DraggingAlongTheRimTurnsByTheAngleSweptClockwisePositive) {
    for (auto [from, to, expected] :
         {std::tuple{0.0f, 90.0f, 90.0f}, std::tuple{0.0f, -90.0f, -90.0f},
          std::tuple{-60.0f, 30.0f, 90.0f},   // across the top
          std::tuple{0.0f, 1070.0f, 200.0f},  // circling: stops at the limit
          std::tuple{0.0f, -1070.0f, -200.0f}}) {
        auto e = rig(pf::Platform::Android);
        auto& w = comp<steeringwheel>(*e, "wheelInput");
        EXPECT_EQ(w.center(), kCenter);
        dragAlongRim(*e, from, to);
        EXPECT_TRUE(w.held());
        EXPECT_NEAR(w.wheelAngle, expected, 1e-3) << from << " -> " << to;
        EXPECT_NEAR(w.GetClampedValue(), expected / 200, 1e-5);
        // The picture turns with it, clockwise on screen for a positive angle.
        const float z = e->scene()->findById("wheelImage")->localEulerAngles().z;
        EXPECT_NEAR(std::remainder(z + expected, 360.0f), 0, 1e-2);
    }
}

TEST(SteeringWheel, TheCentreIsADeadZoneAndReleaseSpringsBackWithoutOvershoot) {
    auto e = rig(pf::Platform::Android);
    auto& w = comp<steeringwheel>(*e, "wheelInput");
    dragAlongRim(*e, 0, 100);
    // Through the middle: within 20 px nothing turns, though the previous angle follows (the
    // last point lies in the direction of the rim point the finger goes back to).
    for (Vec2 p : {kCenter + Vec2(10, 5), kCenter + Vec2(-5, -15), rim(100, 15)}) {
        Input::touchEvent(1, TouchPhase::Moved, p);
        e->frame(kDt);
        EXPECT_NEAR(w.wheelAngle, 100, 1e-3);
    }
    Input::touchEvent(1, TouchPhase::Moved, rim(100));
    e->frame(kDt);
    // Released at +100 (the release position counts as a last drag): 200 degrees a second back.
    Input::touchEvent(1, TouchPhase::Ended, rim(100));
    e->frame(kDt);
    EXPECT_FALSE(w.held());
    float last = w.wheelAngle;
    EXPECT_NEAR(last, 100 - 200 * kDt, 1e-3);
    for (int i = 0; i < 28; ++i) {
        e->frame(kDt);
        EXPECT_LT(w.wheelAngle, last);
        EXPECT_GE(w.wheelAngle, 0);
        last = w.wheelAngle;
    }
    e->frame(kDt);
    e->frame(kDt);
    EXPECT_EQ(w.wheelAngle, 0);  // after half a second, exactly

    // One long frame that would carry it past the centre stops at exactly 0.
    dragAlongRim(*e, 0, -30);
    Input::touchEvent(1, TouchPhase::Ended, rim(-30));
    e->frame(0.5f);
    EXPECT_EQ(w.wheelAngle, 0);
}

TEST(CarPedals, EveryTouchOnAPedalCountsOnceAndLeverReleasesToggle) {
    auto e = rig(pf::Platform::Android);
    auto& g = comp<gaz>(*e, "gaz");
    auto& f = comp<fren>(*e, "fren");
    auto& v = comp<vites>(*e, "vites");
    auto& gSprite = comp<pf::ScreenSprite>(*e, "gaz");
    e->frame(kDt);
    EXPECT_EQ(g.forward, 0);
    EXPECT_FLOAT_EQ(gSprite.color.a, 0.42f);
    Input::touchEvent(1, TouchPhase::Began, kOnGaz);
    Input::touchEvent(2, TouchPhase::Began, kOnGaz + Vec2(10, 10));
    Input::touchEvent(3, TouchPhase::Began, kOnFren);
    e->frame(kDt);
    EXPECT_EQ(g.forward, 1);  // two fingers: still 1
    EXPECT_EQ(f.brake, 1);
    EXPECT_FLOAT_EQ(gSprite.color.a, 0.35f);
    for (int id : {1, 2, 3}) Input::touchEvent(id, TouchPhase::Ended, id == 3 ? kOnFren : kOnGaz);
    e->frame(kDt);
    e->frame(kDt);
    EXPECT_EQ(g.forward, 0);
    EXPECT_EQ(f.brake, 0);

    // The lever flips on a lifted finger, not on a press; two lifted at once flip it back.
    Input::touchEvent(4, TouchPhase::Began, kOnLever);
    e->frame(kDt);
    EXPECT_FALSE(v.palancaReversa);
    Input::touchEvent(4, TouchPhase::Ended, kOnLever);
    e->frame(kDt);
    EXPECT_TRUE(v.palancaReversa);
    EXPECT_EQ(comp<pf::ScreenSprite>(*e, "vites").texture->name, "lever_reverse");
    Input::touchEvent(5, TouchPhase::Began, kOnLever);
    Input::touchEvent(6, TouchPhase::Began, kOnLever + Vec2(5, 5));
    e->frame(kDt);
    Input::touchEvent(5, TouchPhase::Ended, kOnLever);
    Input::touchEvent(6, TouchPhase::Ended, kOnLever + Vec2(5, 5));
    e->frame(kDt);
    EXPECT_TRUE(v.palancaReversa);
}

TEST(CarPedals, DesktopUsesTheMouseOnThePedalsTheWAndSKeysAndAClickOnTheLever) {
    auto e = rig(pf::Platform::Desktop);
    auto& g = comp<gaz>(*e, "gaz");
    auto& f = comp<fren>(*e, "fren");
    auto& v = comp<vites>(*e, "vites");
    Input::keyEvent("W", true);
    Input::keyEvent("S", true);
    e->frame(kDt);
    EXPECT_EQ(g.forward, 1);
    EXPECT_EQ(f.brake, 1);
    EXPECT_FLOAT_EQ(comp<pf::ScreenSprite>(*e, "gaz").color.a, 0.42f);  // no pressed look here
    Input::keyEvent("W", false);
    Input::keyEvent("S", false);
    Input::mouseButtonEvent(0, true, kOnGaz);
    e->frame(kDt);
    EXPECT_EQ(g.forward, 1);
    EXPECT_EQ(f.brake, 0);
    Input::mouseButtonEvent(0, false, kOnGaz);
    Input::mouseButtonEvent(0, true, kOnLever);
    e->frame(kDt);
    EXPECT_TRUE(v.palancaReversa);
    e->frame(kDt);  // held, not pressed again
    EXPECT_TRUE(v.palancaReversa);
}

TEST(Car, RearTorqueIsTheAcceleratorLessTheSpeedSquaredDragAgainstTheMotion) {
    struct Case {
        bool accel, reverse;
        float kmh, torque;
    };
    for (const Case& c :
         {Case{false, false, 36, -0.2f * 36 * 36}, Case{true, false, 36, 1000 - 259.2f},
          Case{true, true, 36, -1000 - 259.2f}, Case{true, false, 0, 1000},
          Case{true, false, 72, 1000 - 0.2f * 72 * 72},
          // Rolling backward the drag pushes forward: it slows the car whichever way it rolls.
          Case{false, false, -36, 259.2f}, Case{true, true, -36, -1000 + 259.2f}}) {
        auto e = rig(pf::Platform::Desktop);
        auto& k = comp<car>(*e, "car");
        comp<vites>(*e, "vites").palancaReversa = c.reverse;
        if (c.accel) Input::keyEvent("W", true);
        for (int i = 0; i < 4; ++i) {
            setSpeedKmh(*e, c.kmh);
            e->frame(kDt);
        }
        EXPECT_NEAR(k.speed, std::fabs(c.kmh), 1e-3);
        EXPECT_NEAR(k.torque, c.torque, 0.05f) << c.kmh << (c.reverse ? " reverse" : "");
        EXPECT_NEAR(comp<pf::PhysicsWheel>(*e, "rr").motorTorque, c.torque, 0.05f);
        EXPECT_NEAR(comp<pf::PhysicsWheel>(*e, "rl").motorTorque, c.torque, 0.05f);
        EXPECT_EQ(comp<pf::PhysicsWheel>(*e, "fr").motorTorque, 0);
    }
}

TEST(Car, FrontWheelsBrakeFrom30KmhAndStayBrakedWhileThePedalIsHeld) {
    auto e = rig(pf::Platform::Desktop);
    auto& k = comp<car>(*e, "car");
    auto brakes = [&] {
        std::vector<float> out;
        for (const char* id : {"fl", "fr", "rl", "rr"})
            out.push_back(comp<pf::PhysicsWheel>(*e, id).brakeTorque);
        return out;
    };
    auto tintAlpha = [&](const char* id) {
        return comp<pf::MeshRenderer>(*e, id).material().getColor("_TintColor").a;
    };
    auto run = [&](float kmh, int n = 3) {
        for (int i = 0; i < n; ++i) {
            setSpeedKmh(*e, kmh);
            e->frame(kDt);
        }
    };
    run(29);
    EXPECT_EQ(pf::Settings::getInt("gameended", -1), 0);
    EXPECT_FALSE(k.braked);
    EXPECT_FLOAT_EQ(tintAlpha("lightL"), 0.5f);
    // The tint's colour is the first back light's at start.
    EXPECT_FLOAT_EQ(k.color.r, 0.8f);

    Input::keyEvent("S", true);
    run(29);
    EXPECT_TRUE(k.braked);
    EXPECT_EQ(brakes(), (std::vector<float>{0, 0, 1000, 1000}));
    EXPECT_FLOAT_EQ(tintAlpha("lightL"), 1.0f);
    EXPECT_FLOAT_EQ(tintAlpha("lightR"), 1.0f);
    run(30);
    EXPECT_EQ(brakes(), (std::vector<float>{1000, 1000, 1000, 1000}));
    run(12);
    EXPECT_EQ(brakes(), (std::vector<float>{1000, 1000, 1000, 1000}));

    Input::keyEvent("S", false);
    run(12);
    EXPECT_FALSE(k.braked);
    EXPECT_EQ(brakes(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(tintAlpha("lightL"), 0.5f);
}

TEST(Car, SteeringNarrowsWithSpeedAndThe3DWheelTurnsTenTimesAsFar) {
    auto e = rig(pf::Platform::Android);
    auto& k = comp<car>(*e, "car");
    // Front-wheel angle for the on-screen wheel's angle: 32 at rest, 1 from 45 m/s (162 km/h).
    for (auto [wheel, kmh, expected] :
         {std::tuple{200.0f, 0.0f, 32 * 200 / 450.0f}, std::tuple{200.0f, 162.0f, 200 / 450.0f},
          std::tuple{200.0f, 300.0f, 200 / 450.0f}, std::tuple{-90.0f, 81.0f, -16.5f * 90 / 450}})
        EXPECT_NEAR(k.frontSteerAngle(wheel, kmh), expected, 1e-4) << wheel << " at " << kmh;

    // Holding the on-screen wheel at +90 at a standstill: front wheels at 6.4 degrees, and the
    // 3D wheel closes 1/60 of the gap to 64 degrees each frame (no wander at rest).
    dragAlongRim(*e, 0, 90);
    e->frame(kDt);
    const float a = 32 * 90 / 450.0f;
    EXPECT_NEAR(comp<pf::PhysicsWheel>(*e, "fr").steerAngle, a, 1e-4);
    EXPECT_NEAR(comp<pf::PhysicsWheel>(*e, "fl").steerAngle, a, 1e-4);
    float before = k.steerWheelAngle;
    e->frame(kDt);
    EXPECT_NEAR(k.steerWheelAngle, before + (a * 10 - before) * kDt, 1e-3);
    for (int i = 0; i < 600; ++i) e->frame(kDt);
    EXPECT_NEAR(k.steerWheelAngle, a * 10, 0.01);
    // The model turns about its own up axis from the pose it had at start.
    const pf::Quat expect =
        pf::eulerToQuat(Vec3(-70, 0, 0)) * pf::angleAxis(k.steerWheelAngle, Vec3(0, 1, 0));
    const pf::Quat got = e->scene()->findById("pivot")->localRotation;
    EXPECT_NEAR(std::fabs(glm::dot(expect, got)), 1, 1e-5);
}

TEST(Car, TheCentred3DWheelWandersWithinFourTenthsOfTheSpeed) {
    auto e = rig(pf::Platform::Android);
    auto& k = comp<car>(*e, "car");
    float most = 0;
    for (int i = 0; i < 300; ++i) {
        setSpeedKmh(*e, 36);
        e->frame(kDt);
        EXPECT_EQ(comp<pf::PhysicsWheel>(*e, "fr").steerAngle, 0);
        most = std::max(most, std::fabs(k.steerWheelAngle));
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_LE(most, 0.4f * 36);
}
