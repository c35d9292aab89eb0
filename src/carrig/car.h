#pragma once
// The car rig's controller: rear-wheel drive from the accelerator pedal less a speed-squared drag,
// brakes with back lights from the brake pedal, reverse from the lever, and speed-dependent
// steering of the front wheels from the on-screen wheel. It also turns the 3D steering wheel
// (ten times the front-wheel angle plus a small wander that grows with speed) and puts the wheel
// models on the physics wheels. Speeds are km/h, angles degrees, torques N·m.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Camera;
class Object;
class RigidBody;
class PhysicsWheel;
}  // namespace pf
class vites;
class gaz;
class fren;
class steeringwheel;

class car : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<car>& t);
    pf::Ref<vites> palancaCambios;
    pf::Ref<gaz> gazver;
    pf::Ref<fren> frenver;
    pf::Ref<steeringwheel> kol;
    pf::Ref<pf::Object> centerOfMass;
    pf::Ref<pf::Object> steerWheel;
    float steerAngle = 0;                  // not used
    std::vector<pf::Ref<pf::Camera>> cam;  // not used here
    std::vector<pf::Ref<pf::Object>> backLights;
    pf::Ref<pf::Object> hands;
    pf::Color color;
    float Cdrag = 0.2f;
    float Fdrag = 0;
    float maxTorque = 1000;
    float maxBrakeTorque = 1000;
    float MaxWheelRotateAngle = 14;  // not used
    float lowestSpeedAtSteer = 45;   // m/s
    float lowSpeedSteerAngle = 32;
    float highSpeedSteerAngle = 1;
    float torque = 0;
    float steerWheelAngle = 0;
    float steerWheelRotateFactor = 1;  // per second
    bool braked = false;
    pf::Ref<pf::PhysicsWheel> WheelFrontRight;
    pf::Ref<pf::PhysicsWheel> WheelFrontLeft;
    pf::Ref<pf::PhysicsWheel> WheelRearRight;
    pf::Ref<pf::PhysicsWheel> WheelRearLeft;
    pf::Ref<pf::Object> wheelFR;
    pf::Ref<pf::Object> wheelFL;
    pf::Ref<pf::Object> wheelRR;
    pf::Ref<pf::Object> wheelRL;
    float speed = 0;  // km/h

    void control();
    void SteerWheelControl();
    void HandBrake();
    void WheelOffset(pf::Ref<pf::Object> model, pf::Ref<pf::PhysicsWheel> collider);
    void CameraSwitch() {}

    void start() override;
    void update() override;
    void physicsStep() override;

    /// Front-wheel angle for the on-screen wheel's angle at a speed (km/h).
    float frontSteerAngle(float wheelAngle, float kmh) const;
    /// True while the accelerator the car drives from is held (the pedal by touch on a phone,
    /// the pedal, mouse or W on a desktop). The gearbox and the wheel-spin rule read this, so
    /// they work on a phone too, where the keyboard's "Vertical" axis stays 0.
    bool accelerating() const;
    /// The accelerator of the car on `o` or among its parents; on a desktop also the keyboard's
    /// "Vertical" axis (a scene with no car keeps the keyboard path).
    static bool acceleratorHeld(pf::Object& o);

  private:
    pf::RigidBody* body() const;
    /// 1 rolling forwards (or standing), -1 rolling backwards along the body's forward axis.
    float travelSign() const;

    float oldAngle = 0;
    float newAngle = 0;
    float timer = 0;
    float angleChangeTimer = 0;
    float steerwheelOffset = 0;
    [[maybe_unused]] int i = 0;  // one of the rig's named fields; nothing reads it
    pf::Quat rot{1, 0, 0, 0};
};
