// Hitch zone and button, trailer crashes, wheel meshes (ground, spin, trailer joint and brakes,
// skid marks), the body tint and the camera button.

#include <gtest/gtest.h>

#include "level/k_LevelManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/DumpRecords.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "support/PlayTest.h"
#include "platform/render/ParticleEmitter.h"
#include "truck/CarColor.h"
#include "truck/k_BotonEngancharDesenganchar.h"
#include "truck/k_CameraControlyeni.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_Trailer.h"
#include "truck/k_WheelAlignment.h"

namespace {

// Drives the truck scene in a headless engine to check how hitching, crashes, wheel meshes, paint
// and camera taps change shared scene state. Each test builds its own Hitch, which loads the scene
// and runs one frame, so start-up effects are already in place when the assertions begin. Some
// inputs travel through Input and need frames to take effect, while trigger, contact and wheel
// calls are made directly with hand-made arguments. The hitch flag ties the parts together: a tap
// changes it, and the truck, the trailer joint and the trailer's wheel meshes are then checked
// against it.
const Vec2 kOnButton{650, 100}, kOnCamera{1200, 650};

// The engine is declared first because members are initialised in declaration order and the
// lookups below it read the scene through e. The raw pointers and references belong to that scene,
// so they are good only while e lives and the scene stays loaded.
struct Hitch {
    std::unique_ptr<pf::Engine> e;
    k_EngancheCamion* hitch;
    pf::ScreenSprite* button;
    k_CamionManejo* truck;
    pf::Joint* joint;
    pf::Collider& kingpin;
    pf::Collider& other;

    explicit Hitch(pf::Platform p = pf::Platform::Android)
        : e(gameEngine("truck", "hitch", p)),
          hitch(find<k_EngancheCamion>("hitch")),
          button(find<pf::ScreenSprite>("button")),
          truck(find<k_CamionManejo>("truck")),
          joint(find<pf::Joint>("trailer")),
          kingpin(*find<pf::Collider>("kingpin")),
          other(*find<pf::Collider>("other")) {
        // Two distinct textures let the tests tell the button's state by comparing pointers. They
        // are set before the first frame runs.
        hitch->texturaEnganchar = pf::Resources::makeTexture("hitch", 1, 1, {0, 255, 0, 255});
        hitch->texturatDesenganchar = pf::Resources::makeTexture("unhitch", 1, 1, {255, 0, 0, 255});
        e->frame(kDt);
    }
    // The id has to exist in the scene, since the found object is used without a null check.
    template <class T>
    T* find(const std::string& id) {
        return e->scene()->findById(id)->getComponent<T>();
    }
    // All fingers go down before the first frame, so that frame sees them together; the second
    // frame sees them lifted. One call therefore advances the scene by two frames.
    void tap(int fingers = 1) {
        for (int f = 0; f < fingers; ++f) Input::touchEvent(f, TouchPhase::Began, kOnButton);
        e->frame(kDt);
        for (int f = 0; f < fingers; ++f) Input::touchEvent(f, TouchPhase::Ended, kOnButton);
        e->frame(kDt);
    }
};

}  // namespace

TEST(Hitch, InReachShowsTheButtonATapHitchesAndAnotherUnhitches) {
    Hitch h;
    EXPECT_FALSE(h.button->enabled());
    h.tap();  // not allowed yet: nothing
    EXPECT_FALSE(h.hitch->enganchado);

    // The trigger callbacks are called by hand, so the test does not depend on the physics moving
    // the trailer into the zone.
    h.hitch->onTriggerStay(h.kingpin);
    EXPECT_TRUE(h.button->enabled());
    EXPECT_EQ(h.button->texture, h.hitch->texturaEnganchar);
    EXPECT_TRUE(h.hitch->permitirEnganchar);

    h.tap();
    EXPECT_TRUE(h.hitch->enganchado);
    EXPECT_TRUE(h.truck->AttachedTrailer);
    EXPECT_EQ(h.joint->connectedBody, h.find<pf::RigidBody>("truck"));
    EXPECT_EQ(h.button->texture, h.hitch->texturatDesenganchar);

    // Leaving the zone while hitched keeps the button; the stay events change nothing.
    h.hitch->onTriggerExit(h.kingpin);
    // The button has to stay, or a driver who has pulled the kingpin out of the zone could not
    // unhitch.
    EXPECT_TRUE(h.button->enabled());
    h.hitch->onTriggerStay(h.kingpin);
    EXPECT_EQ(h.button->texture, h.hitch->texturatDesenganchar);

    h.tap();  // unhitching needs no permission
    EXPECT_FALSE(h.hitch->enganchado);
    EXPECT_FALSE(h.truck->AttachedTrailer);
    EXPECT_EQ(h.joint->connectedBody, nullptr);
    EXPECT_EQ(h.button->texture, h.hitch->texturatDesenganchar);  // until the next stay
    h.hitch->onTriggerStay(h.kingpin);
    EXPECT_EQ(h.button->texture, h.hitch->texturaEnganchar);
    h.hitch->onTriggerExit(h.kingpin);  // driving away hides it
    EXPECT_FALSE(h.button->enabled());
}

TEST(Hitch, AnyBodyLeavingClearsThePermissionUntilTheNextStay) {
    Hitch h;
    h.hitch->onTriggerStay(h.kingpin);
    h.hitch->onTriggerExit(h.other);
    EXPECT_FALSE(h.hitch->permitirEnganchar);
    EXPECT_TRUE(h.button->enabled());  // only the trailer's hitch point hides it
    h.tap();
    EXPECT_FALSE(h.hitch->enganchado);
    h.hitch->onTriggerStay(h.kingpin);
    h.tap();
    EXPECT_TRUE(h.hitch->enganchado);
}

// Each finger counts as a toggle of its own: the first hitches, the second unhitches. Handling one
// touch per frame would leave the trailer hitched and fail here.
TEST(Hitch, TwoFingersInOneFrameHitchAndUnhitchAtOnce) {
    Hitch h;
    h.hitch->onTriggerStay(h.kingpin);
    h.tap(2);
    EXPECT_FALSE(h.hitch->enganchado);
    EXPECT_FALSE(h.truck->AttachedTrailer);
    EXPECT_EQ(h.joint->connectedBody, nullptr);
}

TEST(Hitch, DesktopTogglesOnceOnAMousePress) {
    Hitch h(pf::Platform::Desktop);
    h.hitch->onTriggerStay(h.kingpin);
    // The mouse button is pressed and not released, so the second frame runs with it still held. A
    // toggle that repeated while held would unhitch again there.
    Input::mouseButtonEvent(0, true, kOnButton);
    h.e->frame(kDt);
    h.e->frame(kDt);
    EXPECT_TRUE(h.hitch->enganchado);
}

// gameEnded is static, so the harmless names come first in the table: they are checked before a
// crash in this loop has set it.
TEST(Trailer, OnlyGroundAndAcopladoAreHarmlessAndOnlyTheFirstCrashCounts) {
    for (const auto& [name, crash] : {std::pair{"Ground", false}, std::pair{"Acoplado", false},
                                      std::pair{"road", true}, std::pair{"Terrain", true}}) {
        Hitch h;
        auto* trailer = h.find<k_Trailer>("trailer");
        trailer->CrashSound = std::make_shared<pf::AudioClip>();
        trailer->CrashSound->name = "trailercrash";
        EXPECT_EQ(trailer->levelManager, h.find<k_LevelManager>("lm"));
        // The object's name is what varies from row to row; its collider and the contact are built
        // the same way each time.
        pf::Object* o = h.e->scene()->createObject(name);
        o->setPosition({0, -100, 0});
        pf::Contact c;
        c.collider = o->addComponent<pf::BoxCollider>();
        // Counts the recorded plays of this clip; a dump with no audio entry yet counts as zero.
        auto sounds = [] {
            int n = 0;
            for (const auto& a : pf::DumpRecords::all().value("audio", nlohmann::json::array()))
                if (a["clip"] == "trailercrash") ++n;
            return n;
        };
        // Records of earlier rows may still be in the list, so the check uses the difference from
        // this count.
        const int before = sounds();
        trailer->onContactBegin(c);
        // The second contact must add nothing: a crash row expects one sound, not two.
        trailer->onContactBegin(c);
        EXPECT_EQ(k_LevelManager::gameEnded, crash) << name;
        EXPECT_EQ(sounds() - before, crash ? 1 : 0) << name;
        if (crash) {
            EXPECT_EQ(h.find<pf::ScreenLabel>("result")->text, "Oh no, you have crashed!");
        }
    }
}

TEST(WheelAlignment, WheelInTheAirHangsAtFullTravel) {
    Hitch h;
    pf::Object* mesh = h.e->scene()->findById("twmesh");
    // The truck is 50 m up with nothing below: centre (1, 50, 2), 0.3 m of travel.
    EXPECT_NEAR(mesh->position().y, 49.7f, 1e-4f);
    EXPECT_NEAR(mesh->position().x, 1, 1e-4f);
    EXPECT_NEAR(mesh->position().z, 2, 1e-4f);
}

// One turn per minute is 360 / 60 = 6 degrees a second, so 100 rpm over 1 s gives 600.
TEST(WheelAlignment, SpinFollowsRpmAtSixDegreesPerRpmSecond) {
    Hitch h;
    auto* truckWheel = h.find<k_WheelAlignment>("twmesh");
    EXPECT_EQ(truckWheel->CorrespondingColliderRotation, truckWheel->CorrespondingCollider);
    truckWheel->RotationValue = 0;
    truckWheel->spinAndSkid(100, 0, pf::WheelGroundHit{}, 1.0f);
    EXPECT_FLOAT_EQ(truckWheel->RotationValue, 600);

    // A hitched trailer's mesh spins with the truck wheel named for it, not its own.
    auto* trailerWheel = h.find<k_WheelAlignment>("rwmesh");
    // Setting the flag directly is enough to switch the source of the spin. The second rpm is then
    // used: 100 * 6 * 0.5 = 300, where the wheel's own 10 rpm would give 30.
    h.hitch->enganchado = true;
    trailerWheel->RotationValue = 0;
    trailerWheel->spinAndSkid(10, 100, pf::WheelGroundHit{}, 0.5f);
    EXPECT_FLOAT_EQ(trailerWheel->RotationValue, 300);
}

TEST(WheelAlignment, TrailerJointAndBrakesFollowTheHitch) {
    Hitch h;
    auto* rw = h.find<pf::PhysicsWheel>("rw");
    // Unhitched from the start: free along z and braked after the first frame.
    EXPECT_EQ(h.joint->zMotion, pf::JointMotion::Free);
    EXPECT_EQ(rw->brakeTorque, 1000);
    h.hitch->onTriggerStay(h.kingpin);
    h.tap();
    EXPECT_EQ(h.joint->zMotion, pf::JointMotion::Locked);
    EXPECT_EQ(rw->brakeTorque, 1000);  // never released again
    h.tap();
    EXPECT_EQ(h.joint->zMotion, pf::JointMotion::Free);
}

TEST(WheelAlignment, SkidMarkOnlyAboveOneAndAHalfOfSidewaysSlip) {
    Hitch h;
    auto* wheel = h.find<k_WheelAlignment>("rwmesh");
    // Marks already on their way out are skipped, so the count holds live ones.
    auto count = [&] {
        int n = 0;
        for (const auto& o : h.e->scene()->objects())
            if (o->name == "skid" && !o->destroyPending()) ++n;
        return n;
    };
    const int before = count();
    pf::WheelGroundHit hit;
    hit.point = {3, 0, 4};
    for (const auto& [slip, marks] :
         {std::pair{1.5f, 0}, std::pair{-1.5f, 0}, std::pair{1.6f, 1}, std::pair{-1.6f, 1}}) {
        hit.sidewaysSlip = slip;
        const int start = count();
        wheel->spinAndSkid(0, 0, hit, kDt);
        EXPECT_EQ(count() - start, marks) << slip;
    }
    EXPECT_EQ(count() - before, 2);
    // Without a prefab even a slip of 5 leaves no mark, and the total stays at the two made above.
    wheel->SlipPrefab = nullptr;
    hit.sidewaysSlip = 5;
    wheel->spinAndSkid(0, 0, hit, kDt);
    EXPECT_EQ(count() - before, 2);
}

TEST(WheelAlignment, DustRisesOnlyFromATyreRollingOnGrass) {
    Hitch h;
    auto* wheel = h.find<k_WheelAlignment>("twmesh");
    pf::Object* grass = h.e->scene()->createObject("Terrain");
    grass->tag = "Grass";
    pf::Object* road = h.e->scene()->createObject("road");
    wheel->dust = h.e->scene()->createObject("Dust")->addComponent<pf::ParticleEmitter>();
    wheel->dust->emit = false;
    struct Case {
        pf::Collider* ground;
        float rpm;
        bool dust;
    };
    // A braced list is evaluated left to right, so the first row adds the grass collider that the
    // next two look up. The 10 rpm row follows rows that switched the dust on, so it also checks
    // that it is switched off again.
    for (const Case& c :
         {Case{grass->addComponent<pf::BoxCollider>(), 100, true},
          Case{grass->getComponent<pf::BoxCollider>(), -100, true},
          Case{grass->getComponent<pf::BoxCollider>(), 10, false},
          Case{road->addComponent<pf::BoxCollider>(), 100, false}, Case{nullptr, 100, false}}) {
        pf::WheelGroundHit hit;
        hit.collider = c.ground;
        // The same rpm is passed for both wheels, so the result does not depend on which one is
        // read.
        wheel->spinAndSkid(c.rpm, c.rpm, hit, kDt);
        EXPECT_EQ(wheel->dust->emit, c.dust)
            << (c.ground ? c.ground->name() : "in the air") << " at " << c.rpm << " rpm";
    }
}

TEST(CarColor, TintsTheMaterialWhoseTextAgreesInTheFirst23Characters) {
    Hitch h;
    auto* tint = h.find<CarColor>("body");
    // "TruckBodyPaintMetallic (Unlit) " and "... (Standard) " agree in their first 23 characters.
    EXPECT_EQ(tint->mat_index, 1);
    auto* r = h.find<pf::MeshRenderer>("body");
    EXPECT_EQ(r->materialAt(1).getColor("_Color"), (pf::Color{0.9f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(r->materialAt(0).getColor("_Color"), (pf::Color{1, 1, 1, 1}));

    struct Case {
        const char *a, *b;
        bool same;
    };
    // "TruckBodyPaintMetallic" has 22 characters, so the space after it is the 23rd and the shader
    // name is not compared. An added X or Y is itself the 23rd and tells the two apart. "Body
    // (Standard)" is shorter than the limit, so its shader name does count.
    const Case cases[] = {
        {"TruckBodyPaintMetallic (Standard)", "TruckBodyPaintMetallic (Unlit)", true},
        {"TruckBodyPaintMetallicX (Standard)", "TruckBodyPaintMetallicY (Standard)", false},
        {"Body (Standard)", "Body (Standard)", true},
        {"Body (Standard)", "Body (Unlit)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CarColor::sameMaterialText(c.a, c.b), c.same) << c.a;
}

TEST(CarColor, NoMatchTintsTheFirstMaterial) {
    Hitch h;
    auto* tint = h.find<CarColor>("body");
    tint->car_main_color = std::make_shared<pf::Material>();
    tint->car_main_color->name = "Nothing";
    // The first frame had already matched index 1, so it is put back before start() runs again by
    // hand.
    tint->mat_index = 0;
    tint->start();
    EXPECT_EQ(tint->mat_index, 0);
}

TEST(CameraButton, EachTapFlipsTheViewAndTheChaseViewIsReset) {
    Hitch h;
    auto* cam = h.find<k_CameraControlyeni>("cambutton");
    pf::Object* main = h.e->scene()->findById("cammain");
    pf::Object* up = h.e->scene()->findById("camup");
    auto* follow = main->getComponent<pf::FollowCamera>();
    // Same two-frame press as the fixture's tap, but on the camera button.
    auto tap = [&](int fingers) {
        for (int f = 0; f < fingers; ++f) Input::touchEvent(f, TouchPhase::Began, kOnCamera);
        h.e->frame(kDt);
        for (int f = 0; f < fingers; ++f) Input::touchEvent(f, TouchPhase::Ended, kOnCamera);
        h.e->frame(kDt);
    };
    tap(1);
    EXPECT_FALSE(main->activeOwn());
    EXPECT_TRUE(up->activeOwn());
    // Going to the raised view leaves the follow distance alone; it becomes 12 on the way back to
    // the chase view.
    EXPECT_EQ(follow->distance, 8);
    tap(1);
    EXPECT_TRUE(main->activeOwn());
    EXPECT_FALSE(up->activeOwn());
    EXPECT_EQ(follow->distance, 12);
    EXPECT_EQ(follow->height, 5.5f);
    // The counter starts over when the chase view returns, which lets the next tap raise the view
    // again.
    EXPECT_EQ(cam->degertik, 0);
    tap(1);
    EXPECT_TRUE(up->activeOwn());

    // Two taps end in the view they began in, so the views alone could not show that both counted.
    // The odd distance does: 3 turns into 12 only if the chase view was passed through and reset.
    follow->distance = 3;
    tap(2);  // two fingers: back to the raised view, through the chase view
    EXPECT_TRUE(up->activeOwn());
    EXPECT_FALSE(main->activeOwn());
    EXPECT_EQ(follow->distance, 12);

    // From 2 the counter goes to 3 and then 4 without starting over, and the raised view stays on.
    cam->degertik = 2;  // taps only count up from here
    tap(1);
    tap(1);
    EXPECT_EQ(cam->degertik, 4);
    EXPECT_TRUE(up->activeOwn());
}
