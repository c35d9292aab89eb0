// Pedals, gear lever and steering wheels, on the phone (touches only) and on the desktop (mouse
// and keys).

#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"
#include "support/PlayTest.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/k_PedalFreno.h"
#include "truck/t_kontrol.h"
#include "truck/t_kontrolmobile.h"

namespace {

// Drives the truck's on-screen controls without a window: each test builds the "drive" scene for
// one platform, posts touches, mouse or key events through the static Input calls, and steps a
// frame so that the components take them in. The checks then read the components' fields directly.
// An event shows only after the next frame, so the split of events over frames is part of each
// case. Positions count y upwards from the bottom of the screen, whereas the wheels' own
// rectangles count it down from the top. The wheel tests step one frame before they read a wheel's
// centre.
const Vec2 kOnAccel{1150, 100}, kOnLever{850, 100}, kNowhere{640, 600};

// The pedal tests expect 0.42 at rest and 0.35 while pressed.
float alpha(pf::Engine& e, const std::string& id) {
    return comp<pf::ScreenSprite>(e, id).color.a;
}

/// A point `radius` pixels from `c` in the direction `deg` (0 straight up, 90 to the left).
Vec2 around(Vec2 c, float deg, float radius = 100) {
    const float r = glm::radians(deg);
    // The minus on the sine makes growing angles run anticlockwise with y up: at 90 degrees the
    // offset is (-100, 0), to the left. The steering wheels count their angle the same way.
    return c + radius * Vec2(-std::sin(r), std::cos(r));
}

}  // namespace

// The pedal value is a flag, not a count: two fingers still give 1. A touch also counts in the
// frame that reports it ended, so the pedal lets go one frame after the last finger lifts.
TEST(Pedals, PhoneCountsEveryTouchOnThePedalWhateverItsPhase) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    auto& accel = comp<k_PedalAcelerador>(*e, "accel");
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);
    EXPECT_FLOAT_EQ(alpha(*e, "accel"), 0.42f);

    Input::touchEvent(1, TouchPhase::Began, kOnAccel);
    Input::touchEvent(2, TouchPhase::Began, kOnAccel + Vec2(20, 20));
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 1);
    EXPECT_FLOAT_EQ(alpha(*e, "accel"), 0.35f);
    Input::touchEvent(2, TouchPhase::Ended, kOnAccel + Vec2(20, 20));
    e->frame(kDt);  // one finger stationary, one ended: both count
    EXPECT_EQ(accel.forward, 1);
    Input::touchEvent(1, TouchPhase::Ended, kOnAccel);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 1);  // the frame in which it is reported ended
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);
    EXPECT_FLOAT_EQ(alpha(*e, "accel"), 0.42f);

    // Mouse and keys are ignored on a phone.
    Input::keyEvent("W", true);
    Input::keyEvent("S", true);
    // The press lands on the accelerator itself, so the 0 below comes from the platform and not
    // from a missed position.
    Input::mouseButtonEvent(0, true, kOnAccel);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);
    EXPECT_EQ(comp<k_PedalFreno>(*e, "brake").brake, 0);
}

// The mouse works by its present position while the button is held, not by where the press began;
// the keys work wherever the mouse is.
TEST(Pedals, DesktopUsesTheMouseOnThePedalAndWAndSAnywhere) {
    auto e = gameEngine("truck", "drive", pf::Platform::Desktop);
    auto& accel = comp<k_PedalAcelerador>(*e, "accel");
    auto& brake = comp<k_PedalFreno>(*e, "brake");
    Input::mouseButtonEvent(0, true, kNowhere);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);
    // The button went down off the pedal and is still held: sliding onto the pedal is enough to
    // press it.
    Input::mouseMoveEvent(kOnAccel);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 1);
    Input::mouseButtonEvent(0, false, kOnAccel);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);

    // With the mouse away and its button up, only the keys can move the pedals. Both pedals may be
    // down together, and letting go of W leaves the brake on.
    Input::mouseMoveEvent(kNowhere);
    Input::keyEvent("W", true);
    Input::keyEvent("S", true);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 1);
    EXPECT_EQ(brake.brake, 1);
    EXPECT_FLOAT_EQ(alpha(*e, "brake"), 0.35f);
    Input::keyEvent("W", false);
    e->frame(kDt);
    EXPECT_EQ(accel.forward, 0);
    EXPECT_EQ(brake.brake, 1);
}

// Only the place where the finger is lifted matters, not where it landed.
TEST(Lever, PhoneFlipsWhenAFingerIsLiftedOverIt) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    auto& lever = comp<k_PalancaCambios>(*e, "lever");
    // Two separate textures, so that the image shown can be told apart from the other after each
    // flip.
    lever.texturaReverse = pf::Resources::makeTexture("rev", 1, 1, {0, 0, 0, 255});
    lever.texturaForward = pf::Resources::makeTexture("fwd", 1, 1, {255, 255, 255, 255});
    // One frame for each phase, so the lever meets the landing, the move and the lift separately.
    auto tap = [&](int finger, Vec2 from, Vec2 to) {
        Input::touchEvent(finger, TouchPhase::Began, from);
        e->frame(kDt);
        Input::touchEvent(finger, TouchPhase::Moved, to);
        e->frame(kDt);
        Input::touchEvent(finger, TouchPhase::Ended, to);
        e->frame(kDt);
    };
    tap(1, kOnLever, kNowhere);  // starts on it, ends elsewhere
    EXPECT_FALSE(lever.palancaReversa);
    tap(1, kNowhere, kOnLever);  // starts elsewhere, ends on it
    EXPECT_TRUE(lever.palancaReversa);
    EXPECT_EQ(lever.gTexture->texture, lever.texturaReverse);
    tap(1, kOnLever, kOnLever);
    EXPECT_FALSE(lever.palancaReversa);
    EXPECT_EQ(lever.gTexture->texture, lever.texturaForward);

    // Two fingers lifted over it in one frame flip it twice.
    Input::touchEvent(1, TouchPhase::Began, kOnLever);
    Input::touchEvent(2, TouchPhase::Began, kOnLever + Vec2(10, 10));
    e->frame(kDt);
    // Both lifts are posted before a single frame, so one update has to handle the two: false to
    // true and back to false, with the forward image shown again.
    Input::touchEvent(1, TouchPhase::Ended, kOnLever);
    Input::touchEvent(2, TouchPhase::Ended, kOnLever + Vec2(10, 10));
    e->frame(kDt);
    EXPECT_FALSE(lever.palancaReversa);
    EXPECT_EQ(lever.gTexture->texture, lever.texturaForward);
}

TEST(Lever, DesktopFlipsOnceInTheFrameOfTheMousePress) {
    auto e = gameEngine("truck", "drive", pf::Platform::Desktop);
    auto& lever = comp<k_PalancaCambios>(*e, "lever");
    Input::mouseButtonEvent(0, true, kOnLever);
    e->frame(kDt);
    EXPECT_TRUE(lever.palancaReversa);
    // Five is odd on purpose of the check: a lever that flipped in every held frame would stand at
    // false afterwards.
    testsupport::frames(*e, 5);  // still held
    EXPECT_TRUE(lever.palancaReversa);
    // Unlike a finger on the phone, letting go of the button over the lever must not flip it.
    Input::mouseButtonEvent(0, false, kOnLever);
    e->frame(kDt);
    EXPECT_TRUE(lever.palancaReversa);
}

TEST(SteeringWheel, GeometryOnA720PixelHighScreen) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android, 1280, 720);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    EXPECT_FLOAT_EQ(w.wheelPosition.x, 5);
    // Measured from the top of the screen: 355 + 369.23 = 724.23, so the wheel's rectangle runs
    // about 4 pixels past the bottom edge.
    EXPECT_FLOAT_EQ(w.wheelPosition.y, 355);
    EXPECT_NEAR(w.wheelPosition.width, 369.23f, 0.01f);
    EXPECT_NEAR(w.wheelPosition.height, 369.23f, 0.01f);
    EXPECT_NEAR(w.wheelCenter.x, 5 + 369.2308f / 2, 1e-3f);
    // The centre is turned over to y up, as touches are reported: 720 - 355 - 184.6 = 180.4.
    // Without that, the angles would be taken about the wrong point.
    EXPECT_NEAR(w.wheelCenter.y, 720 - 355 - 369.2308f / 2, 1e-3f);
    EXPECT_FLOAT_EQ(w.wheelFreeSpeed, 600);
    auto& m = comp<t_kontrol>(*e, "mousewheel");
    EXPECT_EQ(m.wheelPosition, (pf::Rect{8, 352, 360, 360}));
    EXPECT_FLOAT_EQ(m.wheelFreeSpeed, 500);
}

TEST(SteeringWheel, QuarterCircleAnticlockwiseRaisesTheAngleBy90AndOtherFingersAreIgnored) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    const Vec2 c = w.wheelCenter;
    Input::touchEvent(1, TouchPhase::Began, around(c, 0));
    e->frame(kDt);
    // The rest means nothing unless finger 1 holds the wheel before finger 2 lands.
    ASSERT_TRUE(w.wheelBeingHeld);
    // A second finger landing on the wheel and moving on it changes nothing.
    Input::touchEvent(2, TouchPhase::Began, around(c, 180, 80));
    e->frame(kDt);
    // Finger 1 goes from 0 to 90 degrees while finger 2 goes from 180 back to 90, the opposite way
    // round. If the second finger counted, it would pull the angle away from 90.
    for (int deg = 10; deg <= 90; deg += 10) {
        Input::touchEvent(1, TouchPhase::Moved, around(c, static_cast<float>(deg)));
        Input::touchEvent(2, TouchPhase::Moved, around(c, 180.0f - static_cast<float>(deg), 80));
        e->frame(kDt);
    }
    EXPECT_NEAR(w.angle, 90, 1e-3f);
    EXPECT_EQ(w.touchId, 1);
}

// Within 20 pixels of the centre, the edge included, a move leaves the angle alone but still
// updates the remembered direction.
TEST(SteeringWheel, DeadZoneHoldsTheAngleAndLeavingItDoesNotJump) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    const Vec2 c = w.wheelCenter;
    Input::touchEvent(1, TouchPhase::Began, around(c, 0));
    e->frame(kDt);
    Input::touchEvent(1, TouchPhase::Moved, around(c, 90, 20));  // exactly 20 px: inside
    e->frame(kDt);
    EXPECT_EQ(w.angle, 0);
    // The remembered direction has followed the finger to 90, so the next move, also at 90, adds
    // 90 - 90 = 0. Had it stayed at 0, leaving the zone would turn the wheel by 90 at once.
    EXPECT_NEAR(w.wheelTempAngle, 90, 1e-3f);
    Input::touchEvent(1, TouchPhase::Moved, around(c, 90, 100));  // out again, same direction
    e->frame(kDt);
    EXPECT_NEAR(w.angle, 0, 1e-3f);
}

TEST(SteeringWheel, StopsAtTheLimitAndComesOffItAtOnce) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    const Vec2 c = w.wheelCenter;
    Input::touchEvent(1, TouchPhase::Began, around(c, 5));
    e->frame(kDt);
    // Circle anticlockwise twice in 30-degree steps, off the vertical through the centre (a step
    // that ends exactly above or below it counts on the left half).
    for (int step = 1; step <= 25; ++step) {
        // 25 steps of 30 make 750 degrees of travel. The angle is 480 after step 16, and step 17
        // would bring 510, so it stays at 500 from there.
        Input::touchEvent(1, TouchPhase::Moved, around(c, 5.0f + 30.0f * static_cast<float>(step)));
        e->frame(kDt);
    }
    EXPECT_FLOAT_EQ(w.angle, 500);
    // The last step ended at 755, the same direction as 35, so 25 is 10 degrees back. The 250
    // degrees turned beyond the limit are not stored: the angle falls from 500 to 490 straight
    // away.
    Input::touchEvent(1, TouchPhase::Moved, around(c, 25));  // 10 degrees back, left half
    e->frame(kDt);
    EXPECT_NEAR(w.angle, 490, 1e-3f);
}

TEST(SteeringWheel, ReleasedItReturnsToCentreAtConstantSpeedWithoutOvershoot) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    // Set by hand with no finger down, so the return starts from a known angle: 300 - 29 x 10 =
    // 10, and the 30th frame reaches the centre.
    w.angle = 300;
    testsupport::frames(*e, 29);  // 10 degrees a frame at 600 per second
    EXPECT_NEAR(w.angle, 10, 1e-3f);
    e->frame(kDt);
    EXPECT_NEAR(w.angle, 0, 1e-3f);
    w.angle = -4;  // less than one frame's step: exactly 0
    e->frame(kDt);
    EXPECT_EQ(w.angle, 0);

    // The finger's touch ending frees it; the last position still turns it.
    const Vec2 c = w.wheelCenter;
    Input::touchEvent(1, TouchPhase::Began, around(c, 0));
    e->frame(kDt);
    // The lift itself carries a new position, 45 degrees on. That frame both turns and frees the
    // wheel, and the return starts only later: the angle is 45, not 35.
    Input::touchEvent(1, TouchPhase::Ended, around(c, 45));
    e->frame(kDt);
    EXPECT_FALSE(w.wheelBeingHeld);
    EXPECT_NEAR(w.angle, 45, 1e-3f);
}

// Grabbing is decided when the finger lands. The touch is level with the centre, so only the half
// pixel in x keeps it out.
TEST(SteeringWheel, FingerLandingJustOutsideDoesNotGrabEvenIfItMovesOn) {
    auto e = gameEngine("truck", "drive", pf::Platform::Android);
    e->frame(kDt);
    auto& w = comp<t_kontrolmobile>(*e, "wheel");
    // GUI x 5 is the left edge; x 4.5 lies outside.
    Input::touchEvent(1, TouchPhase::Began, Vec2(4.5f, w.wheelCenter.y));
    e->frame(kDt);
    Input::touchEvent(1, TouchPhase::Moved, w.wheelCenter + Vec2(0, 100));
    e->frame(kDt);
    EXPECT_FALSE(w.wheelBeingHeld);
}

TEST(MouseSteeringWheel, TurnsWithTheMouseStopsAt400AndLetsGoOnRelease) {
    auto e = gameEngine("truck", "drive", pf::Platform::Desktop);
    e->frame(kDt);
    auto& m = comp<t_kontrol>(*e, "mousewheel");
    const Vec2 c = m.wheelCenter;
    EXPECT_EQ(c, Vec2(188, 188));
    Input::mouseButtonEvent(0, true, around(c, 0));
    e->frame(kDt);
    ASSERT_TRUE(m.wheelBeingHeld);
    for (int deg = 10; deg <= 90; deg += 10) {
        Input::mouseMoveEvent(around(c, static_cast<float>(deg)));
        e->frame(kDt);
    }
    EXPECT_NEAR(m.angle, 90, 1e-3f);
    // Starting at 90, ten steps give 390 and the eleventh is cut to 400. The 24 steps are two full
    // turns, so the mouse ends in the direction of 90, where the button is released without
    // turning the wheel further.
    for (int step = 1; step <= 24; ++step) {
        Input::mouseMoveEvent(around(c, 90.0f + 30.0f * static_cast<float>(step)));
        e->frame(kDt);
    }
    EXPECT_FLOAT_EQ(m.angle, 400);
    Input::mouseButtonEvent(0, false, around(c, 90));
    e->frame(kDt);
    EXPECT_FALSE(m.wheelBeingHeld);
    e->frame(kDt);
    // Two frames have passed since the button went up, but only one step of 500 x kDt is taken
    // off: the return begins in the frame after the release.
    EXPECT_NEAR(m.angle, 400 - 500 * kDt, 1e-3f);
}

// The same drive runs twice, once with non-finite touch positions, and must end in the same poses.
TEST(SteeringWheel, ATouchOffAnyScreenChangesNothingInTheSimulation) {
    const float inf = std::numeric_limits<float>::infinity();
    auto drive = [&](bool broken) {
        auto e = gameEngine("truck", "drive", pf::Platform::Android);
        e->frame(kDt);
        const Vec2 c = comp<t_kontrolmobile>(*e, "wheel").wheelCenter;
        Input::touchEvent(1, TouchPhase::Began, around(c, 0));
        e->frame(kDt);
        Input::touchEvent(1, TouchPhase::Moved, around(c, 30));
        e->frame(kDt);
        if (broken) {
            // 1e39 from a driver becomes +inf as a float; so does a NaN from a broken division.
            Input::touchEvent(1, TouchPhase::Moved, Vec2(inf, c.y));
            e->frame(kDt);
            Input::touchEvent(1, TouchPhase::Ended, Vec2(std::nanf(""), c.y));
        } else {
            // Keeps the frame count equal in both runs; one physics step more or less could change
            // the poses by itself. Here finger 1 stays down at 30 degrees to the end, so the
            // broken lift has to be ignored as well as the broken move.
            e->frame(kDt);
        }
        for (int i = 0; i < 120; ++i) e->frame(kDt);
        EXPECT_TRUE(std::isfinite(comp<t_kontrolmobile>(*e, "wheel").angle));
        nlohmann::json poses = nlohmann::json::array();
        // The loop refers into the dump, so it is held in a variable that outlives the loop.
        const nlohmann::json dump = e->dump();
        for (const auto& o : dump["objects"])
            poses.push_back({o["path"], o["position"], o["rotation"]});
        return poses;
    };
    const nlohmann::json clean = drive(false);
    const nlohmann::json broken = drive(true);
    EXPECT_EQ(broken, clean);
    EXPECT_EQ(broken.dump().find("null"), std::string::npos) << "a NaN is dumped as null";
}
