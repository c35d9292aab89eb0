/*
 * Splits the car's work between two clocks. Each frame, control turns the pedal, the lever and the
 * last computed drag into rear motor torque, then steers the front wheels and the 3D steering
 * wheel. Each physics step measures the speed, applies or releases the brakes, recomputes the drag
 * and moves the wheel models. The two halves meet in the members speed and Fdrag, so a frame works
 * with the values of the latest physics step.
 */
#include "carrig/car.h"

#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"

#include <algorithm>

#include "carrig/fren.h"
#include "carrig/gaz.h"
#include "carrig/steeringwheel.h"
#include "carrig/vites.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/SettingsStore.h"

namespace {
constexpr const char* kTint = "_TintColor";
constexpr float kFrontBrakeSpeed = 30;  // km/h: from here on the front wheels brake too
}  // namespace

pf::RigidBody* car::body() const {
    return getComponent<pf::RigidBody>();
}

void car::start() {
    pf::Settings::setInt("gameended", 0);
    if (auto* b = body(); b && centerOfMass) b->setCenterOfMass(centerOfMass->localPosition);
    // The first light's tint becomes the base colour for the whole set, replacing the field's
    // value; after this HandBrake changes just its alpha.
    if (!backLights.empty() && backLights[0])
        if (auto* r = backLights[0]->getComponent<pf::MeshRenderer>())
            color = r->material().getColor(kTint);
    if (steerWheel) rot = steerWheel->rotation();
    if (hands) hands->setActive(false);
}

float car::travelSign() const {
    auto* b = body();
    if (!b) return 1;
    return glm::dot(b->velocity(), object().forward()) < 0 ? -1.0f : 1.0f;
}

bool car::accelerating() const {
    return gazver && gazver->forward == 1;
}

bool car::acceleratorHeld(pf::Object& o) {
    // The search starts at the object itself and climbs, so a component on a child of the car
    // finds it. A car whose pedal is up does not end the search: the desktop axis can still answer
    // true.
    for (pf::Object* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<car>(); c && c->accelerating()) return true;
    return !pf::Input::isPhone() && pf::Input::axis("Vertical") > 0;
}

void car::update() {
    control();
}

void car::physicsStep() {
    // Measured first, because the brake threshold and the drag below both depend on it.
    if (auto* b = body()) speed = glm::length(b->velocity()) * 3.6f;
    HandBrake();
    // With the default Cdrag, 50 km/h gives 500, and near 71 km/h the drag equals the default
    // maxTorque, so the drive torque drops to about zero.
    Fdrag = Cdrag * speed * speed;
    WheelOffset(wheelFL, WheelFrontLeft);
    WheelOffset(wheelFR, WheelFrontRight);
    WheelOffset(wheelRL, WheelRearLeft);
    WheelOffset(wheelRR, WheelRearRight);
    // Comes after HandBrake so that the lights show the alpha chosen in this same step.
    for (const pf::Ref<pf::Object>& light : backLights)
        if (light)
            if (auto* r = light->getComponent<pf::MeshRenderer>())
                r->material().setColor(kTint, color);
}

void car::HandBrake() {
    braked = frenver && frenver->brake == 1;
    auto setBrake = [](pf::Ref<pf::PhysicsWheel> w, float t) {
        if (w) w->brakeTorque = t;
    };
    if (braked) {
        setBrake(WheelRearRight, maxBrakeTorque);
        setBrake(WheelRearLeft, maxBrakeTorque);
        // Below 30 km/h the front brakes are left as they are: once applied at speed they hold
        // while the pedal stays down.
        if (speed >= kFrontBrakeSpeed) {
            setBrake(WheelFrontRight, maxBrakeTorque);
            setBrake(WheelFrontLeft, maxBrakeTorque);
        }
        // Drops the drive torque while braking; control writes a new one at the next update.
        if (WheelRearRight) WheelRearRight->motorTorque = 0;
        if (WheelRearLeft) WheelRearLeft->motorTorque = 0;
        color.a = 1.0f;
    } else {
        // Releasing the pedal frees the front wheels too, which ends the hold begun at speed.
        setBrake(WheelFrontRight, 0);
        setBrake(WheelFrontLeft, 0);
        setBrake(WheelRearRight, 0);
        setBrake(WheelRearLeft, 0);
        color.a = 0.5f;
    }
}

void car::WheelOffset(pf::Ref<pf::Object> model, pf::Ref<pf::PhysicsWheel> collider) {
    if (!model || !collider) return;
    const pf::WheelPose pose = collider->worldPose();
    model->setPosition(pose.position);
    model->setRotation(pose.rotation);
}

void car::control() {
    const int forward = gazver ? gazver->forward : 0;
    torque = maxTorque * static_cast<float>(forward);
    if (palancaCambios && palancaCambios->palancaReversa)
        torque = -(maxTorque * static_cast<float>(forward));
    // The drag opposes the motion: rolling backwards it pushes forwards, so a car left rolling
    // in reverse slows down instead of running away.
    torque = torque - Fdrag * travelSign();
    // In reverse at 50 km/h with the default values and the pedal down, the sum is -1000 + 500 =
    // -500; with the pedal up it is +500, against the motion.
    if (WheelRearRight) WheelRearRight->motorTorque = torque;
    if (WheelRearLeft) WheelRearLeft->motorTorque = torque;
    SteerWheelControl();
}

// The full angle shrinks from lowSpeedSteerAngle to highSpeedSteerAngle as the speed rises, and a
// wheel angle of 450 uses all of it. With the defaults and the wheel at 225, standing gives 16
// degrees, 81 km/h gives 8.25 and 162 km/h or more gives 0.5. lowestSpeedAtSteer must not be 0, as
// it divides.
float car::frontSteerAngle(float wheelAngle, float kmh) const {
    // The speed is taken in m/s here against lowestSpeedAtSteer.
    const float f = std::clamp((kmh / 3.6f) / lowestSpeedAtSteer, 0.0f, 1.0f);
    return (lowSpeedSteerAngle + (highSpeedSteerAngle - lowSpeedSteerAngle) * f) *
           (wheelAngle / 450);
}

void car::SteerWheelControl() {
    // Draws a new wander offset and keeps it for roughly 0.2 to 1 second. At 50 km/h it lies
    // within 20 degrees either way, and at a standstill it is 0.
    if (angleChangeTimer < 0) {
        steerwheelOffset = pf::Random::range(-0.4f, 0.4f) * speed;
        angleChangeTimer = angleChangeTimer + pf::Random::range(0.2f, 1.0f);
    }
    const float a = frontSteerAngle(kol ? kol->wheelAngle : 0.0f, speed);
    if (WheelFrontRight) WheelFrontRight->steerAngle = a;
    if (WheelFrontLeft) WheelFrontLeft->steerAngle = a;
    const float dt = pf::Time::deltaTime();
    // The timer is reset below, so it holds one frame's share of the way: at 0.02 s and a factor
    // of 1 the wheel covers 2% of the remaining gap. The clamp keeps a long frame from
    // overshooting.
    timer = timer + dt * steerWheelRotateFactor;
    newAngle = oldAngle + (a * 10 + steerwheelOffset - oldAngle) * std::clamp(timer, 0.0f, 1.0f);
    steerWheelAngle = newAngle;
    if (steerWheel)
        steerWheel->setLocalRotation(rot * pf::angleAxis(steerWheelAngle, pf::Vec3(0, 1, 0)));
    oldAngle = steerWheelAngle;
    timer = 0;
    angleChangeTimer = angleChangeTimer - dt;
}

void car::fields(pf::TypeBuilder<car>& t) {
    PF_FIELD(t, palancaCambios);
    PF_FIELD(t, gazver);
    PF_FIELD(t, frenver);
    PF_FIELD(t, kol);
    PF_FIELD(t, centerOfMass);
    PF_FIELD(t, steerWheel);
    PF_FIELD(t, steerAngle);
    PF_FIELD(t, cam);
    PF_FIELD(t, backLights);
    PF_FIELD(t, hands);
    PF_FIELD(t, color);
    PF_FIELD(t, Cdrag);
    PF_FIELD(t, Fdrag);
    PF_FIELD(t, maxTorque);
    PF_FIELD(t, maxBrakeTorque);
    PF_FIELD(t, MaxWheelRotateAngle);
    PF_FIELD(t, lowestSpeedAtSteer);
    PF_FIELD(t, lowSpeedSteerAngle);
    PF_FIELD(t, highSpeedSteerAngle);
    PF_FIELD(t, torque);
    PF_FIELD(t, steerWheelAngle);
    PF_FIELD(t, steerWheelRotateFactor);
    PF_FIELD(t, braked);
    PF_FIELD(t, WheelFrontRight);
    PF_FIELD(t, WheelFrontLeft);
    PF_FIELD(t, WheelRearRight);
    PF_FIELD(t, WheelRearLeft);
    PF_FIELD(t, wheelFR);
    PF_FIELD(t, wheelFL);
    PF_FIELD(t, wheelRR);
    PF_FIELD(t, wheelRL);
    PF_FIELD(t, speed);
}
