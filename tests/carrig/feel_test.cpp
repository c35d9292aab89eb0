// The car rig played as a new player would, in the game's own carrig scene: the help text fits its
// box on any screen, a phone's pedal revs the engine and shifts, a car left rolling backwards
// slows, the pole camera keeps the car in view, and the camera button takes mouse clicks.

#include <string>

#include <gtest/gtest.h>

#include "carrig/GearBox.h"
#include "carrig/cameracontrol.h"
#include "carrig/car.h"
#include "carrig/steeringwheel.h"
#include "carrig/vites.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/Camera.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"
#include "support/RunGame.h"

using nlohmann::json;
using pf::Vec3;

namespace {

std::unique_ptr<pf::Engine> carrig(pf::Platform platform) {
    pf::EngineOptions o;
    o.scenesDir = std::string(TRUCKGAME_SOURCE_DIR) + "/scenes";
    o.platform = platform;
    o.width = 1280;
    o.height = 720;
    return testsupport::startEngine(o, "carrig");
}

pf::Object& find(pf::Engine& e, const std::string& name) {
    pf::Object* o = e.scene()->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

int marks(pf::Engine& e) {
    int n = 0;
    for (const auto& o : e.scene()->objects())
        if (o->name == "Mark") ++n;
    return n;
}

}  // namespace

TEST(CarRigHelp, BothLinesFitTheBoxOnSmallAndLargeScreens) {
    pf::FontAtlas font;
    ASSERT_TRUE(font.load(pf::FontAtlas::defaultFontFile()));
    for (const char* size : {"800x480", "1280x720", "2400x1080"}) {
        auto r = testsupport::runGame({"--scene", "carrig", "--frames", "2", "--size", size});
        ASSERT_EQ(r.status, 0) << r.err;
        json box;
        for (const auto& g : r.dump["gui"])
            if (g["kind"] == "box") box = g;
        ASSERT_FALSE(box.is_null()) << size;
        EXPECT_EQ(box["rect"], json::array({0, 0, 300, 50})) << size;
        const int px = box["fontSize"];
        const auto widths = font.lineWidths(box["text"].get<std::string>(), px);
        ASSERT_EQ(widths.size(), 2u);
        for (float w : widths) EXPECT_LE(w, 300 - 2 * 4) << size << " at " << px << " px";
        EXPECT_LE(font.size(px).lineHeight * 2, 50 - 4) << size << " at " << px << " px";
    }
}

TEST(CarRigOnAPhone, HoldingThePedalRevsTheEngineShiftsUpAndLaysPullAwayMarks) {
    auto e = carrig(pf::Platform::Android);
    auto& box = *find(*e, "Car").getComponent<GearBox>();
    // Standing on its wheels first.
    for (int i = 0; i < 60; ++i) e->frame(kDt);
    ASSERT_EQ(marks(*e), 0);
    // The accelerator sprite sits 150..40 px in from the right, 30..230 px up.
    Input::touchEvent(1, TouchPhase::Began, Vec2(1185, 130));
    int marksAtPullAway = 0, firstGear = box.gear();
    float highestPitch = 1;
    for (int i = 0; i < 240; ++i) {
        e->frame(kDt);
        if (i == 30) marksAtPullAway = marks(*e);
        highestPitch = std::max(highestPitch, box.pitchFactor());
    }
    EXPECT_GT(find(*e, "Car").getComponent<car>()->speed, 30);
    EXPECT_GT(box.gear(), firstGear);
    EXPECT_GT(highestPitch, 1.3f);
    EXPECT_GT(marksAtPullAway, 0) << "the rear wheels spin as the car pulls away";
}

TEST(CarRigDrag, ACarLeftRollingBackwardsSlowsDown) {
    auto e = carrig(pf::Platform::Desktop);
    pf::Object& body = find(*e, "Car");
    find(*e, "vites").getComponent<vites>()->palancaReversa = true;
    Input::keyEvent("W", true);
    for (int i = 0; i < 90; ++i) e->frame(kDt);
    Input::keyEvent("W", false);
    // The wheels spun under power; give them two seconds to grip the road again.
    for (int i = 0; i < 120; ++i) e->frame(kDt);
    float last = body.getComponent<car>()->speed;
    ASSERT_GT(last, 10) << "km/h backwards";
    EXPECT_LT(glm::dot(body.getComponent<pf::RigidBody>()->velocity(), body.forward()), 0);
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 60; ++i) e->frame(kDt);
        const float now = body.getComponent<car>()->speed;
        EXPECT_LT(now, last) << "after " << s + 1 << " s without pedal";
        last = now;
    }
}

TEST(CarRigPoleCamera, KeepsTheCarInThePictureWhileItDrivesAway) {
    auto e = carrig(pf::Platform::Desktop);
    pf::Object& body = find(*e, "Car");
    auto* pole = find(*e, "PoleCamera").getComponent<pf::Camera>();
    const Vec3 start = body.position();
    Input::keyEvent("W", true);
    for (int i = 0; i < 600; ++i) {
        e->frame(kDt);
        if (i % 30 != 29) continue;
        const pf::Vec4 clip = pole->projectionMatrix(1280.0f / 720.0f) * pole->viewMatrix() *
                              pf::Vec4(body.position(), 1);
        ASSERT_GT(clip.w, 0) << "frame " << i << ": the car is behind the camera";
        EXPECT_LT(std::abs(clip.x / clip.w), 0.9f) << "frame " << i;
        EXPECT_LT(std::abs(clip.y / clip.w), 0.9f) << "frame " << i;
        // Near enough to be seen as a car, not a dot.
        EXPECT_LT(glm::length(find(*e, "PoleCamera").position() - body.position()), 45)
            << "frame " << i;
    }
    EXPECT_GT(glm::length(body.position() - start), 60) << "the car drove well away";
}

TEST(CarRigCameras, AClickOnTheButtonAndTheCKeyBothCycleBackToTheChaseCamera) {
    auto e = carrig(pf::Platform::Desktop);
    auto& cc = *find(*e, "CameraButton").getComponent<cameracontrol>();
    e->frame(kDt);
    // The button: 120..20 px in from the top right corner.
    const Vec2 onButton{1280 - 70, 720 - 70};
    for (int expected : {1, 2, 0}) {
        Input::mouseButtonEvent(0, true, onButton);
        e->frame(kDt);
        Input::mouseButtonEvent(0, false, onButton);
        e->frame(kDt);
        EXPECT_EQ(cc.index(), expected) << "click";
    }
    for (int expected : {1, 2, 0, 1}) {
        Input::keyEvent("C", true);
        e->frame(kDt);
        Input::keyEvent("C", false);
        e->frame(kDt);
        EXPECT_EQ(cc.index(), expected) << "C";
    }
}

TEST(CarRigHands, AHandTravellingRoundTheRimOpensTheOtherKeepsItsGrip) {
    auto e = carrig(pf::Platform::Desktop);
    auto mesh = [&](const char* hand) {
        return find(*e, hand).getComponent<pf::MeshRenderer>()->mesh;
    };
    Input::keyEvent("C", true);  // the interior camera shows the hands
    e->frame(kDt);
    Input::keyEvent("C", false);
    e->frame(kDt);
    EXPECT_EQ(mesh("LeftHand"), "hand_fist");
    EXPECT_EQ(mesh("RightHand"), "hand_fist");
    // Wheel hard over to the right: the 3D wheel turns about 140 degrees, past the point where
    // the left hand lets go and travels.
    auto& wheel = *find(*e, "SteeringWheelInput").getComponent<steeringwheel>();
    for (int i = 0; i < 90; ++i) {
        wheel.wheelAngle = 200;
        e->frame(kDt);
    }
    const float s = find(*e, "Car").getComponent<car>()->steerWheelAngle;
    ASSERT_GT(s, 110);
    ASSERT_LT(s, 190);
    EXPECT_EQ(mesh("LeftHand"), "hand_open");
    EXPECT_EQ(mesh("RightHand"), "hand_fist");
}
