// The truck's drive step (torques, speed caps, brakes, steering, pitch, gear choice), its crash and
// goal tests and the sign text.

#include <gtest/gtest.h>

#include "level/k_LevelManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DumpRecords.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScreenLabel.h"
#include "support/GameEngine.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/k_PedalFreno.h"
#include "truck/t_kontrolmobile.h"

using testsupport::gameEngine;

namespace {

// Starts the "drive" scene with one frame, then lets a test set lever, pedals and steering wheel
// by hand and call the truck's driveStep with two wheel speeds in rpm and the road speed. No frame
// runs after that, so the wheels still hold exactly what the step wrote. The crash and goal tests
// instead hand made-up contacts to the truck's callbacks and read the static gameEnded flag, the
// result label and the number of crash sounds. The start test does without Rig, because it must
// save settings before the first frame.
struct Rig {
    std::unique_ptr<pf::Engine> e;
    k_CamionManejo* truck = nullptr;
    pf::PhysicsWheel *fl = nullptr, *fr = nullptr, *bl = nullptr, *br = nullptr;

    Rig() : e(gameEngine("truck", "drive")) {
        e->frame(1.0f / 60);  // start
        truck = e->scene()->findById("truck")->getComponent<k_CamionManejo>();
        fl = truck->FrontLeftWheel.get();
        fr = truck->FrontRightWheel.get();
        bl = truck->backLeftWheel.get();
        br = truck->backRightWheel.get();
        // A clip with a known name, so that the sound records can be searched for it whatever clip
        // the scene has.
        truck->CrashSound = std::make_shared<pf::AudioClip>();
        truck->CrashSound->name = "crash";
        truck->CrashSound->length = 1;
        // The records are reached through a static call and not through this engine, so the count
        // so far is taken as the baseline and crashSounds() gives only what this Rig adds.
        soundsBefore = oneShots();
    }
    // Rear wheels first, in the order of the expected values in the torque table.
    std::array<float, 4> motor() const {
        return {bl->motorTorque, br->motorTorque, fl->motorTorque, fr->motorTorque};
    }
    pf::Contact contactWith(const std::string& name) {
        pf::Object* o = e->scene()->createObject(name);
        // Far below the scene, so the new collider touches nothing by itself; the test alone
        // decides when the truck hears of it.
        o->setPosition({0, -100, 0});
        pf::Contact c;
        c.collider = o->addComponent<pf::BoxCollider>();
        return c;
    }
    static int oneShots() {
        int n = 0;
        const auto& all = pf::DumpRecords::all();
        // Reading an absent key of a const json is undefined, so the key is looked up first;
        // without it the count is 0.
        if (all.contains("audio"))
            for (const auto& a : all["audio"])
                if (a["kind"] == "oneShot" && a["clip"] == "crash") ++n;
        return n;
    }
    int crashSounds() const { return oneShots() - soundsBefore; }
    int soundsBefore = 0;
};

}  // namespace

TEST(TruckDrive, MotorTorquesByLeverAcceleratorAndSpeed) {
    struct Case {
        const char* what;
        bool reverse;
        int forward;
        float speed, frontBefore;
        std::array<float, 4> expected;  // rear left, rear right, front left, front right
    };
    // The caps are exclusive: 6 forward and 3 in reverse still drive, 6.5 and 3.5 cut all four
    // wheels to 0. In reverse below the cap only the rear wheels are written, so the front ones
    // keep whatever they had.
    const Case cases[] = {
        {"forward, ratio 2", false, 1, 0, 0, {4000, 6000, 6000, 6000}},
        {"forward at exactly 6 m/s keeps driving", false, 1, 6, 0, {4000, 6000, 6000, 6000}},
        {"forward above the cap", false, 1, 6.5f, 0, {0, 0, 0, 0}},
        {"accelerator released", false, 0, 0, 0, {0, 0, 0, 0}},
        {"reverse keeps the front torques", true, 1, 0, 6000, {-3000, -3000, 6000, 6000}},
        {"reverse after releasing in forward", true, 1, 0, 0, {-3000, -3000, 0, 0}},
        {"reverse at exactly 3 m/s", true, 1, 3, 6000, {-3000, -3000, 6000, 6000}},
        {"reverse, rolling forward faster than 3 m/s", true, 1, 3.5f, 6000, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new truck for each case, so no torque or gear carries over from the one before.
        Rig r;
        r.truck->palancaCambios->palancaReversa = c.reverse;
        r.truck->pedalAcelerador->forward = c.forward;
        // Stands for the torque left by an earlier forward step; the reverse cases show whether it
        // survives.
        r.fl->motorTorque = r.fr->motorTorque = c.frontBefore;
        r.truck->driveStep(0, 0, c.speed);
        EXPECT_EQ(r.motor(), c.expected) << c.what;
    }
}

// Brake and motor torque are written independently: with both pedals down the rear left wheel
// keeps its 4000 while each wheel brakes with 1000.
TEST(TruckDrive, BrakesAllFourWheelsEveryStepAlsoWhileDriving) {
    Rig r;
    r.truck->pedalAcelerador->forward = 1;
    r.truck->pedalFreno->brake = 1;
    r.truck->driveStep(0, 0, 0);
    for (auto* w : {r.fl, r.fr, r.bl, r.br}) EXPECT_EQ(w->brakeTorque, 1000);
    EXPECT_EQ(r.bl->motorTorque, 4000);
    // The step has to write the 0 itself; if it wrote only while the pedal is down, the wheels
    // would stay braked at 1000.
    r.truck->pedalFreno->brake = 0;
    r.truck->driveStep(0, 0, 0);
    for (auto* w : {r.fl, r.fr, r.bl, r.br}) EXPECT_EQ(w->brakeTorque, 0);
}

TEST(TruckDrive, FrontWheelsSteerAtMinusOneTwelfthOfTheWheelAngle) {
    // 120 / 12 = 10 and 500 / 12 = 41.67, with the sign turned: a wheel turned anticlockwise, a
    // positive angle, gives a negative steer angle.
    for (const auto& [wheel, steer] : {std::pair{120.0f, -10.0f}, std::pair{-500.0f, 41.6667f}}) {
        Rig r;
        r.truck->volante->angle = wheel;
        r.truck->driveStep(0, 0, 0);
        EXPECT_NEAR(r.fl->steerAngle, steer, 1e-3f);
        EXPECT_NEAR(r.fr->steerAngle, steer, 1e-3f);
        EXPECT_EQ(r.bl->steerAngle, 0);
        EXPECT_EQ(r.br->steerAngle, 0);
    }
}

TEST(TruckDrive, PitchFollowsEngineSpeedInBothDirectionsCappedAtTwo) {
    Rig r;
    r.truck->GearRatio = {2};
    // Engine speed is the mean of the two wheel speeds times the ratio of the current gear: (750 +
    // 750) / 2 x 2 = 1500.
    r.truck->driveStep(750, 750, 0);  // EngineRPM 1500
    EXPECT_FLOAT_EQ(r.truck->EngineRPM, 1500);
    EXPECT_FLOAT_EQ(r.truck->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(r.truck->getComponent<pf::AudioSource>()->pitch, 1.5f);
    // This gives -4500 against a maximum of 3000. The size counts and not the sign, so the pitch
    // rises to its cap instead of falling.
    r.truck->driveStep(-2250, -2250, 0);  // -1.5 x MaxEngineRPM
    EXPECT_FLOAT_EQ(r.truck->pitch(), 2.0f);
}

TEST(TruckDrive, GearChoiceUpAndDownWithFourTwoOne) {
    struct Case {
        const char* what;
        int gearBefore;
        float rpm;
        int gearAfter;
    };
    // Engine speed is rpm times the current ratio. From 3000 up, the first gear below 3000 is
    // taken: 800 gives 3200, then 1600 in gear 1. From 1000 down, the search runs from the top for
    // one above 1000: 600 fails in gear 2, 1200 passes in gear 1. At 1000 rpm gear 1 gives 2000
    // and nothing is searched. At -600 no gear exceeds 1000, and at 4000 even the top gear gives
    // 4000, so both keep their gear.
    const Case cases[] = {
        {"up: 3200 >= 3000, gear 0 fails, gear 1 passes", 0, 800, 1},
        {"down: 600 <= 1000, from the top gear 1 passes", 2, 600, 1},
        {"in between: no rule applies", 1, 1000, 1},
        {"rolling backwards: no gear qualifies", 1, -600, 1},
        {"up with no gear fast enough below the cap: unchanged", 0, 4000, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        r.truck->GearRatio = {4, 2, 1};
        r.truck->CurrentGear = c.gearBefore;
        r.truck->driveStep(c.rpm, c.rpm, 0);
        EXPECT_EQ(r.truck->CurrentGear, c.gearAfter) << c.what;
    }
}

TEST(TruckDrive, TorqueUsesTheGearChosenInTheSameStep) {
    Rig r;
    r.truck->GearRatio = {4, 2, 1};
    r.truck->pedalAcelerador->forward = 1;
    r.truck->driveStep(800, 800, 0);  // shifts 0 -> 1 first
    // The new gear's ratio 2 gives 4000; the old ratio 4 would give 2000.
    EXPECT_EQ(r.bl->motorTorque, 400.0f / 2 * 20);
    EXPECT_FLOAT_EQ(r.truck->EngineRPM, 3200);  // not recomputed after the shift
}

TEST(TruckCrash, HarmlessNamesDoNothingAnythingElseEndsTheLevelOnceWithOneSound) {
    for (const char* name : {"Bridge", "road", "durdur", "odun", "yon", "Ground", "Terrain", "yuk",
                             "kaya", "Acoplado"}) {
        // Once a level has ended, later contacts do nothing, so each name needs a level of its
        // own.
        Rig r;
        r.truck->onContactBegin(r.contactWith(name));
        EXPECT_FALSE(k_LevelManager::gameEnded) << name;
        EXPECT_EQ(r.crashSounds(), 0) << name;
    }
    Rig r;
    // Names are compared whole and case-sensitively.
    r.truck->onContactBegin(r.contactWith("ROAD"));
    EXPECT_TRUE(k_LevelManager::gameEnded);
    EXPECT_EQ(r.crashSounds(), 1);
    EXPECT_EQ(r.e->scene()->findById("result")->getComponent<pf::ScreenLabel>()->text,
              "Oh no, you have crashed !!");
    EXPECT_TRUE(r.e->scene()->findById("results")->activeOwn());
    // A second harmful contact after the end: the sound count must stay at 1.
    r.truck->onContactBegin(r.contactWith("pole"));
    EXPECT_EQ(r.crashSounds(), 1);
    // A goal after the crash is ignored: no stars, no unlocking.
    r.truck->onTriggerEnter(*r.e->scene()->find("WinPoint")->getComponent<pf::Collider>());
    EXPECT_EQ(r.e->scene()->findById("result")->getComponent<pf::ScreenLabel>()->text,
              "Oh no, you have crashed !!");
}

TEST(TruckGoal, OnlyTheZoneNamedWinPointWins) {
    Rig r;
    // Differs from the real zone's name only in its capitals, which is enough not to win.
    r.truck->onTriggerEnter(*r.contactWith("winpoint").collider);
    EXPECT_FALSE(k_LevelManager::gameEnded);
    r.truck->onTriggerEnter(*r.e->scene()->find("WinPoint")->getComponent<pf::Collider>());
    EXPECT_TRUE(k_LevelManager::gameEnded);
    // Kept as read, so the later check is that the text stays the same, whatever the win message
    // says.
    const std::string won = r.e->scene()->findById("result")->getComponent<pf::ScreenLabel>()->text;
    // After the win a crash changes nothing.
    r.truck->onContactBegin(r.contactWith("pole"));
    EXPECT_EQ(r.crashSounds(), 0);
    EXPECT_EQ(r.e->scene()->findById("result")->getComponent<pf::ScreenLabel>()->text, won);
}

TEST(TruckStart, SignTextByLanguageAndSavedTextAndCentreOfMass) {
    struct Case {
        const char *dil, *yazi, *sign;  // nullptr: key absent
    };
    // A saved text that is not empty is shown in any of these languages. Without one, "eng" leaves
    // the sign blank and the others fall back to "Baba Yorgun"; an empty text under "tr" counts as
    // none.
    const Case cases[] = {
        // An English player's saved text is shown too; only without one is the sign blank.
        {"eng", "Hello", "Hello"},         {"eng", nullptr, ""},      {"tr", "Merhaba", "Merhaba"},
        {nullptr, nullptr, "Baba Yorgun"}, {"tr", "", "Baba Yorgun"}, {"Eng", "Yol", "Yol"},
    };
    for (const Case& c : cases) {
        auto e = gameEngine("truck", "drive");
        // Saved before the first frame, in which the truck reads them. A null key is simply not
        // written, so the second case also needs the first one's "Hello" to be gone from the
        // settings.
        if (c.dil) pf::Settings::setString("dil", c.dil);
        if (c.yazi) pf::Settings::setString("yazi", c.yazi);
        e->frame(1.0f / 60);
        EXPECT_EQ(e->scene()->findById("sign")->getComponent<pf::WorldText>()->text, c.sign)
            << (c.dil ? c.dil : "(no dil)") << " / " << (c.yazi ? c.yazi : "(no yazi)");
        EXPECT_EQ(e->scene()->findById("truck")->getComponent<pf::RigidBody>()->centerOfMass,
                  pf::Vec3(0, -0.6f, 0.4f));
    }
}
