// The car rig's gearbox and sounds, driver's hands, cameras and help, effects, and a short drive
// in the real scene through the headless runner.

#include <cmath>

#include <gtest/gtest.h>

#include "carrig/GearBox.h"
#include "carrig/cameracontrol.h"
#include "carrig/car.h"
#include "carrig/carCamera.h"
#include "carrig/collisionSound.h"
#include "carrig/hands.h"
#include "carrig/help.h"
#include "carrig/skidMarks.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"
#include "support/PlayTest.h"
#include "support/RunGame.h"

using nlohmann::json;
using pf::Vec3;

namespace {

constexpr float kStep = 0.02f;  // one physics step per frame

pf::Object& obj(pf::Engine& e, const std::string& id) {
    return *e.scene()->findById(id);
}

void setSpeedKmh(pf::Engine& e, float kmh) {
    comp<pf::RigidBody>(e, "car").setVelocity(Vec3(0, 0, kmh / 3.6f));
}

void runAt(pf::Engine& e, float kmh, int frames) {
    for (int i = 0; i < frames; ++i) {
        setSpeedKmh(e, kmh);
        e.frame(kStep);
    }
}

void expectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
    EXPECT_LT(glm::length(a - b), tol) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                       << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace

// --- Gearbox
// -------------------------------------------------------------------------------------- The
// fixture's gear table: 0, 20, 40, 60, 200 km/h; the gear starts at 1.

TEST(GearBox, AtRestTheEngineIdlesAtHalfPitchAndTheRollingSoundIsSilent) {
    auto e = gameEngine("carrig", "rig");
    auto& g = comp<GearBox>(*e, "car");
    runAt(*e, 0, 10);
    EXPECT_FLOAT_EQ(g.engineSource()->pitch, 0.5f);
    EXPECT_TRUE(g.engineSource()->isPlaying());
    EXPECT_TRUE(g.engineSource()->loop);
    EXPECT_FLOAT_EQ(g.rollingSource()->volume, 0);
    EXPECT_FALSE(g.skidSource()->isPlaying());
    EXPECT_FLOAT_EQ(g.skidSource()->volume, 0.1f);
    EXPECT_EQ(g.gear(), 0);  // not accelerating: the span of the speed
    const Vec3 needle = pf::quatToEuler(obj(*e, "needleSpeed").localRotation);
    expectNear(needle, pf::quatToEuler(pf::eulerToQuat(Vec3(0, -90, 0))), 1e-3f, "needle at 0");

    // Rolling at 10 km/h: half volume; at 20 it keeps the last value set below 14.
    runAt(*e, 10, 3);
    EXPECT_FLOAT_EQ(g.rollingSource()->volume, 0.5f);
    EXPECT_NEAR(g.rollingSource()->pitch, 1 + 0.014f * 10, 1e-5);
    runAt(*e, 20, 3);
    EXPECT_FLOAT_EQ(g.rollingSource()->volume, 0.5f);
    EXPECT_EQ(GearBox::ProcentOfValue(5, 20), 25);
    EXPECT_EQ(GearBox::ProcentOfValue(-3, 20), -15);  // toward zero
}

TEST(GearBox, PassingAGearsTopDipsTheEngineForHalfASecondAndShiftsOneUp) {
    auto e = gameEngine("carrig", "rig");
    auto& g = comp<GearBox>(*e, "car");
    Input::keyEvent("W", true);  // the keyboard's "Vertical" axis
    runAt(*e, 45, 1);            // the step works with the speed of the frame before
    EXPECT_FALSE(g.shifting());
    runAt(*e, 45, 1);
    ASSERT_TRUE(g.shifting());
    EXPECT_EQ(g.gear(), 1);
    float vol = g.engineSource()->volume;
    EXPECT_NEAR(vol, 0.95f, 1e-5);
    int steps = 1;
    float lowest = vol;
    while (g.shifting() && steps < 100) {
        runAt(*e, 45, 1);
        ++steps;
        if (g.shifting() && vol > 0.2f) {
            EXPECT_NEAR(g.engineSource()->volume, vol - 0.05f, 1e-5);
        }
        vol = g.engineSource()->volume;
        lowest = std::min(lowest, vol);
    }
    // 25 steps of 0.02 s add up to a little more than 0.5 s in single precision.
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(g.gear(), 2);
    EXPECT_NEAR(lowest, 0.2f, 1e-4);
    EXPECT_NEAR(vol, lowest + 0.05f, 1e-4);  // rising again in the step the shift ends
    runAt(*e, 45, 1);
    EXPECT_NEAR(g.engineSource()->volume, vol + 0.05f, 1e-5);
    EXPECT_FALSE(g.shifting());
    // The pitch climbs toward 1 + 1.4% per percent of the way through the 40..60 span (25%).
    runAt(*e, 45, 200);
    EXPECT_NEAR(g.pitchFactor(), 1 + 0.014f * 25, 1e-3);
    EXPECT_NEAR(g.engineSource()->pitch, g.pitchFactor() * 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(g.engineSource()->volume, 1.0f);
}

TEST(GearBox, TwoBoundsPassedAtOnceTakeTwoShiftsAndReleasingFollowsTheSpeed) {
    auto e = gameEngine("carrig", "rig");
    auto& g = comp<GearBox>(*e, "car");
    Input::keyEvent("W", true);
    runAt(*e, 65, 30);
    EXPECT_EQ(g.gear(), 2);
    EXPECT_TRUE(g.shifting());  // the second shift began at once
    runAt(*e, 65, 30);
    EXPECT_EQ(g.gear(), 3);
    EXPECT_FALSE(g.shifting());

    // Let go of the key during a shift at 25 km/h: the gear is the speed's span every step, and
    // the gear the shift adds at its end is replaced at the next step.
    auto e2 = gameEngine("carrig", "rig");
    auto& g2 = comp<GearBox>(*e2, "car");
    Input::keyEvent("W", true);
    runAt(*e2, 45, 3);
    ASSERT_TRUE(g2.shifting());
    Input::keyEvent("W", false);
    for (int i = 0; i < 40; ++i) runAt(*e2, 25, 1);
    EXPECT_FALSE(g2.shifting());
    EXPECT_EQ(g2.gear(), 1);
}

// --- Driver's hands
// --------------------------------------------------------------------------------

TEST(Hands, GoalsFollowTheWheelAngleAndTheIkPassPinsTheHands) {
    auto e = gameEngine("carrig", "rig");
    auto& k = comp<car>(*e, "car");
    k.setEnabled(false);  // the test sets the 3D wheel's angle itself
    obj(*e, "handsModel").setActive(true);
    auto& a = comp<pf::Animator>(*e, "handsModel");
    pf::Object& pivot = obj(*e, "pivot");
    const Vec3 restR(0.19f, 0, 0);

    auto at = [&](float s) {
        k.steerWheelAngle = s;
        e->frame(1.0f / 60);
    };
    at(0);
    expectNear(obj(*e, "goalR").localPosition, restR, 1e-6f, "right at rest");
    expectNear(obj(*e, "goalL").localPosition, Vec3(-0.19f, 0, 0), 1e-6f, "left at rest");
    EXPECT_FALSE(a.getBool("rightOpen"));
    EXPECT_FALSE(a.getBool("leftOpen"));

    at(75);  // halfway from rest to marker 2, open
    expectNear(obj(*e, "goalR").position(),
               (pivot.transformPoint(restR) + obj(*e, "markR2").position()) * 0.5f, 1e-5f, "s=75");
    EXPECT_TRUE(a.getBool("rightOpen"));

    at(-130);  // 0.6 of the way to marker 4 from the twisted rest pose; left on marker 3's pose
    const Vec3 twisted = pivot.transformPoint(restR - Vec3(0.0013f * 60, 0, 0));
    expectNear(obj(*e, "goalR").position(),
               twisted + (obj(*e, "markR4").position() - twisted) * 0.6f, 1e-5f, "s=-130");
    EXPECT_TRUE(a.getBool("rightOpen"));
    EXPECT_FALSE(a.getBool("leftOpen"));
    expectNear(obj(*e, "goalL").localPosition, obj(*e, "markL3").localPosition + Vec3(0, 0, 0.078f),
               1e-6f, "left on marker 3");

    // The IK pass puts the goals and hints into the animator; the hand bones go there.
    EXPECT_FLOAT_EQ(a.goal(pf::AvatarIKGoal::RightHand).positionWeight, 1);
    expectNear(a.goal(pf::AvatarIKGoal::RightHand).position, obj(*e, "goalR").position(), 1e-6f,
               "goal");
    expectNear(obj(*e, "handR").position(), obj(*e, "goalR").position(), 1e-5f, "right bone");
    expectNear(obj(*e, "handL").position(), obj(*e, "goalL").position(), 1e-5f, "left bone");
    expectNear(a.hint(pf::AvatarIKHint::LeftElbow).position, obj(*e, "elbowL").position(), 1e-6f,
               "elbow");

    at(400);
    EXPECT_FLOAT_EQ(comp<hands>(*e, "handsModel").steer(), 340);
}

TEST(Hands, EachHandOpensOnlyWhileItTravelsRoundTheRim) {
    auto e = gameEngine("carrig", "rig");
    e->frame(1.0f / 60);  // the car hides the hands at start
    obj(*e, "handsModel").setActive(true);
    e->frame(1.0f / 60);
    auto& h = comp<hands>(*e, "handsModel");
    auto& a = comp<pf::Animator>(*e, "handsModel");
    for (auto [s, right, left] :
         {std::tuple{60.0f, false, false}, std::tuple{61.0f, true, false},
          std::tuple{110.0f, true, false}, std::tuple{111.0f, false, true},
          std::tuple{190.0f, false, true}, std::tuple{191.0f, false, false},
          std::tuple{-60.0f, false, false}, std::tuple{-61.0f, false, true},
          std::tuple{-110.0f, false, true}, std::tuple{-111.0f, true, false},
          std::tuple{-190.0f, true, false}, std::tuple{-191.0f, false, false}}) {
        h.pose(s);
        EXPECT_EQ(a.getBool("rightOpen"), right) << s;
        EXPECT_EQ(a.getBool("leftOpen"), left) << s;
    }
}

// --- Cameras and help
// ------------------------------------------------------------------------------

TEST(CameraControl, TouchesAndTheCKeyCycleThroughEveryCamera) {
    const Vec2 onButton{1200, 650};
    auto e = gameEngine("carrig", "rig", pf::Platform::Android);
    auto& cc = comp<cameracontrol>(*e, "camButton");
    auto active = [&] {
        int n = 0, which = -1;
        for (int i = 0; i < 3; ++i)
            if (cc.cam[static_cast<size_t>(i)]->enabled()) ++n, which = i;
        return n == 1 ? which : -1;
    };
    e->frame(1.0f / 60);
    EXPECT_FALSE(obj(*e, "handsModel").activeOwn());  // hidden by the car at start
    int id = 1;
    for (int expected : {1, 2, 0, 1}) {
        Input::touchEvent(id, TouchPhase::Began, onButton);
        e->frame(1.0f / 60);
        Input::touchEvent(id++, TouchPhase::Ended, onButton);
        e->frame(1.0f / 60);
        EXPECT_EQ(cc.index(), expected);
        EXPECT_EQ(active(), expected);
        EXPECT_EQ(obj(*e, "handsModel").activeOwn(), expected == 1);
    }
    // Two fingers landing together: two switches.
    Input::touchEvent(10, TouchPhase::Began, onButton);
    Input::touchEvent(11, TouchPhase::Began, onButton + Vec2(10, 0));
    e->frame(1.0f / 60);
    EXPECT_EQ(cc.index(), 0);
    EXPECT_FLOAT_EQ(comp<pf::ScreenSprite>(*e, "camButton").color.a, 0.35f);

    auto d = gameEngine("carrig", "rig", pf::Platform::Desktop);
    auto& dc = comp<cameracontrol>(*d, "camButton");
    for (int expected : {1, 2, 0, 1, 2}) {
        Input::keyEvent("C", true);
        d->frame(1.0f / 60);
        Input::keyEvent("C", false);
        d->frame(1.0f / 60);
        EXPECT_EQ(dc.index(), expected);
    }
}

TEST(CarCamera, FollowsBehindAlongTheTravelAndWidensWithSpeed) {
    auto e = gameEngine("carrig", "rig");
    auto& cam = comp<pf::Camera>(*e, "chase");
    runAt(*e, 30 * 3.6f, 120);
    EXPECT_NEAR(cam.fieldOfView, 57.5f, 1e-3);
    const Vec3 p = obj(*e, "car").position() + Vec3(0, 1, 0);
    const Vec3 c = obj(*e, "chase").position();
    EXPECT_NEAR(glm::length(p - c), 7, 1e-3);
    EXPECT_LT(c.z, p.z);
    EXPECT_NEAR(c.y, p.y, 1e-4);
    expectNear(obj(*e, "chase").forward(), glm::normalize(p - c), 1e-4f, "looks at the car");

    // Reversing: the smoothed direction turns round and the camera ends up in front.
    runAt(*e, -10 * 3.6f, 240);
    EXPECT_GT(obj(*e, "chase").position().z, obj(*e, "car").position().z);
    // Standing still: the direction is kept.
    const Vec3 dir = comp<carCamera>(*e, "chase").direction();
    runAt(*e, 0, 30);
    expectNear(comp<carCamera>(*e, "chase").direction(), dir, 1e-5f, "kept direction");
    EXPECT_NEAR(cam.fieldOfView, 40 + 35 * 0.05f, 1e-3);
}

TEST(Help, TheHKeyTogglesOncePerPhysicsStepOfItsFrame) {
    auto e = gameEngine("carrig", "rig");
    auto& h = comp<help>(*e, "help");
    e->frame(0.02f);
    bool shown = false;
    for (const auto& r : pf::Gui::records())
        if (r.kind == "box" && r.text == "Press 'C' to switch cameras \nPress 'H' to hide help" &&
            r.rect == pf::Rect{0, 0, 300, 50})
            shown = true;
    EXPECT_TRUE(shown);
    Input::keyEvent("H", true);
    e->frame(0.02f);  // one step
    EXPECT_TRUE(h.hidden());
    Input::keyEvent("H", false);
    e->frame(0.02f);
    Input::keyEvent("H", true);
    e->frame(0.04f);  // two steps in the frame the key went down
    EXPECT_TRUE(h.hidden());
}

// --- Effects
// ---------------------------------------------------------------------------------------

TEST(CollisionSound, ImpactsSummedOverAWindowPickMediumOrHeavyCrash) {
    struct Case {
        float rel;
        int points;
        const char* clip;  // nullptr: silence
        float volume;
    };
    // The fixture's medium clip is "crash", its heavy one "bump".
    for (const Case& c :
         {Case{60, 1, "crash", 0.9f}, Case{20, 2, "crash", 0.9f},  // 20 × (1 + 2)
          Case{150, 1, "bump", 1.0f}, Case{20, 1, nullptr, 0}, Case{100, 1, nullptr, 0}}) {
        auto e = gameEngine("carrig", "rig");
        auto& cs = comp<collisionSound>(*e, "car");
        for (int i = 0; i < 10; ++i) e->frame(1.0f / 60);  // the first window has closed
        pf::Contact contact;
        contact.relativeVelocity = Vec3(c.rel, 0, 0);
        contact.contacts.resize(static_cast<size_t>(c.points));
        // A point against the car's own body never counts.
        pf::ContactPoint own;
        own.otherCollider = comp<pf::RigidBody>(*e, "car").getComponent<pf::Collider>();
        contact.contacts.push_back(own);
        cs.ProcessContact(contact);
        for (int i = 0; i < 10; ++i) e->frame(1.0f / 60);
        EXPECT_EQ(cs.source()->isPlaying(), c.clip != nullptr) << c.rel;
        if (c.clip) {
            EXPECT_EQ(cs.source()->clip->name, c.clip) << c.rel;
            EXPECT_NEAR(cs.source()->volume, c.volume, 1e-4) << c.rel;
        }
    }
}

TEST(SkidMarks, ASlidingTyreLaysAJoinedStripWithSoundAndSmokeAndBumpsOnLoadDrops) {
    auto e = gameEngine("carrig", "slide");
    auto& sm = comp<skidMarks>(*e, "fl");
    for (int i = 0; i < 50; ++i) e->frame(kStep);  // settle on the springs
    auto marks = [&] {
        std::vector<pf::Object*> out;
        for (const auto& o : e->scene()->objects())
            if (o->name == "Mark" && !o->destroyPending()) out.push_back(o.get());
        return out;
    };
    const size_t before = marks().size();
    comp<pf::RigidBody>(*e, "car").setVelocity(Vec3(9, 0, 0));  // sideways
    // The wheel reads the contact of the step before: the slide shows one step later.
    e->frame(kStep);
    EXPECT_EQ(marks().size(), before);
    e->frame(kStep);
    EXPECT_GE(sm.currentfrictionValue, 5.5f);
    auto m = marks();
    ASSERT_EQ(m.size(), before + 1);
    auto mesh = m.back()->getComponent<pf::MeshRenderer>()->builtMesh;
    for (const Vec3& v : mesh->vertices) EXPECT_EQ(v, Vec3(0.0f));  // the first has no area
    EXPECT_TRUE(sm.skidSource()->isPlaying());
    EXPECT_TRUE(obj(*e, "smoke").getComponent<pf::ParticleEmitter>()->emit);

    e->frame(kStep);
    m = marks();
    ASSERT_EQ(m.size(), before + 2);
    const auto& v = m.back()->getComponent<pf::MeshRenderer>()->builtMesh->vertices;
    EXPECT_NEAR(glm::length(v[2] - v[3]), 2 * sm.markWidth, 1e-4);  // a strip 2 × markWidth wide
    EXPECT_NEAR(glm::length(v[0] - v[1]), 2 * sm.markWidth, 1e-4);
    EXPECT_GT(glm::length(v[2] - v[1]), 0.05f);  // joined to the last step's edge
    EXPECT_EQ(m.back()->getComponent<pf::MeshRenderer>()->builtMesh->triangles,
              (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));

    // Stopped: the strip ends, the sound and the smoke stop.
    for (int i = 0; i < 100 && sm.continuing(); ++i) {
        comp<pf::RigidBody>(*e, "car").setVelocity(Vec3(0.0f));
        e->frame(kStep);
    }
    EXPECT_FALSE(sm.continuing());
    EXPECT_FALSE(sm.skidSource()->isPlaying());
    EXPECT_FALSE(obj(*e, "smoke").getComponent<pf::ParticleEmitter>()->emit);

    // A load drop of 11000 N: volume 0.4 at pitch 0.5; a rise never sounds.
    const size_t shots = sm.bumpSource()->oneShots().size();
    sm.BumpPlay(11000);
    EXPECT_FLOAT_EQ(sm.bumpSource()->volume, 0.4f);
    EXPECT_FLOAT_EQ(sm.bumpSource()->pitch, 0.5f);
    EXPECT_EQ(sm.bumpSource()->oneShots().size(), shots + 1);
    sm.BumpPlay(-11000);
    EXPECT_EQ(sm.bumpSource()->oneShots().size(), shots + 1);
}

// --- A short drive in the real scene
// ---------------------------------------------------------------

TEST(CarRigScene, AcceleratorDrivesOffBrakeLightsUpAndTheGaugesFollow) {
    auto key = [](int frame, const char* k, bool down) {
        return json{
            {"frame", frame}, {"type", "key"}, {"key", k}, {"action", down ? "down" : "up"}};
    };
    auto r = testsupport::runGame(
        {"--scenes", std::string(TRUCKGAME_SOURCE_DIR) + "/scenes", "--scene", "carrig", "--frames",
         "330", "--platform", "desktop", "--size", "1280x720"},
        json{{"events", json::array({key(5, "W", true), key(300, "W", false), key(300, "S", true),
                                     key(200, "C", true), key(201, "C", false)})}});
    ASSERT_EQ(r.status, 0) << r.err;
    const json& d = r.dump;
    const json carFields = testsupport::fields(d, "Car", "car");
    ASSERT_FALSE(carFields.is_null());
    EXPECT_GT(carFields["speed"].get<float>(), 20);  // km/h after 5 s of accelerator
    EXPECT_EQ(carFields["braked"], true);
    EXPECT_FLOAT_EQ(carFields["color"][3].get<float>(), 1.0f);
    EXPECT_GT(testsupport::object(d, "Car")["position"][2].get<float>(), 20);
    // The interior camera was chosen with C: the hands show.
    EXPECT_EQ(testsupport::object(d, "Hands")["activeOwn"], true);
    bool engine = false, rolling = false;
    for (const auto& a : d["audio"]) {
        engine = engine || (a["clip"] == "engine" && a["loop"] == true);
        rolling = rolling || a["clip"] == "rolling";
    }
    EXPECT_TRUE(engine);
    EXPECT_TRUE(rolling);
}
