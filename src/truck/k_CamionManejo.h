#pragma once
// The player's truck: every physics step it turns the pedals, the lever and the steering wheel into
// wheel torques and a steer angle, picks the gear and sets the engine pitch. Entering "WinPoint"
// wins the level; a solid contact with anything not on the harmless list is a crash.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace pf {
class WorldText;
class PhysicsWheel;
class RigidBody;
class AudioSource;
struct AudioClip;
}  // namespace pf

class k_LevelManager;
class t_kontrolmobile;
class k_PedalAcelerador;
class k_PedalFreno;
class k_PalancaCambios;

class k_CamionManejo : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_CamionManejo>& t);
    /// Whether touching an object of this name is no crash for the truck (the road, the trailer,
    /// the harmless props); the crash marker of the driving aids asks it too.
    static bool harmless(const std::string& name);
    pf::Ref<k_LevelManager> levelManager;
    pf::Ref<pf::Object> CenterOfMass;  // its local position becomes the body's centre of mass
    pf::Ref<pf::WorldText> pano;       // the sign that shows the truck text
    pf::Ref<pf::PhysicsWheel> FrontLeftWheel;
    pf::Ref<pf::PhysicsWheel> FrontRightWheel;
    pf::Ref<pf::PhysicsWheel> backLeftWheel;
    pf::Ref<pf::PhysicsWheel> backRightWheel;
    pf::Ref<t_kontrolmobile> volante;
    pf::Ref<k_PedalAcelerador> pedalAcelerador;
    pf::Ref<k_PedalFreno> pedalFreno;
    pf::Ref<k_PalancaCambios> palancaCambios;
    std::shared_ptr<pf::AudioClip> CrashSound;
    int MaxSpeedFwd = 6;  // m/s, lever in forward
    int MaxSpeedRev = 3;  // m/s, lever in reverse
    /// One ratio per gear, index = gear number; at least one, none 0.
    std::vector<float> GearRatio;
    int CurrentGear = 0;
    float EngineTorque = 400;      // N·m, base of the drive torque
    float MaxEngineRPM = 3000;     // shift-up threshold and pitch scale
    float MinEngineRPM = 1000;     // shift-down threshold
    float BrakeTorque = 1000;      // N·m on each wheel while the brake is pressed
    float EngineRPM = 0;           // recomputed every physics step
    bool AttachedTrailer = false;  // written by the hitch button; not read here

    void start() override;
    void physicsStep() override;
    void onTriggerEnter(pf::Collider& other) override;
    void onContactBegin(const pf::Contact& contact) override;

    void ShiftGears();

    /// The drive step with the wheel readings given: front wheel rpm (left, right) and the body's
    /// speed in m/s. physicsStep reads them from the wheels and the body.
    void driveStep(float rpmLeft, float rpmRight, float speed);
    /// The gear choice with the front left wheel's rpm given.
    void shiftGears(float rpmFrontLeft);
    /// The engine sound's pitch last set (also without a sound source).
    float pitch() const { return pitch_; }

  private:
    pf::Ref<pf::RigidBody> body_;
    pf::Ref<pf::AudioSource> sound_;
    float pitch_ = 1;
};
