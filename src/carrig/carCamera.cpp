/*
 * Trails the target by smoothing its velocity in update, then placing and aiming the camera in
 * afterUpdate. currentVelocity links the two: update leaves a smoothed velocity there, and
 * afterUpdate shortens it to a unit direction, while prevVelocity keeps the full value for the
 * next frame.
 */
#include "carrig/carCamera.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kStill = 0.01f;  // m/s under which the car counts as standing
}

pf::Vec3 carCamera::targetVelocity() const {
    if (!target) return pf::Vec3(0.0f);
    auto* b = target->root()->getComponent<pf::RigidBody>();
    return b ? b->velocity() : pf::Vec3(0.0f);
}

void carCamera::start() {
    // The default ignoreLayers has every bit set, so the mask becomes 0 and the ray tests no
    // layer.
    raycastLayers = ~ignoreLayers;
}

void carCamera::update() {
    const pf::Vec3 v = targetVelocity();
    // Zero damping freezes the last direction, so the camera does not swing round when the car
    // stops.
    velocityDamping = glm::length(v) < kStill ? 0.0f : 3.0f;
    const float t = std::min(velocityDamping * pf::Time::deltaTime(), 1.0f);
    currentVelocity = prevVelocity + (v - prevVelocity) * t;
    currentVelocity.y = 0;
    prevVelocity = currentVelocity;
}

void carCamera::afterUpdate() {
    if (!target) return;
    const float s = glm::length(targetVelocity());
    // At 30 m/s f is 0.5, which gives a field of view of 57.5 and a distance of 7.
    const float f = std::max(std::clamp(s / 60, 0.0f, 1.0f), 0.05f);
    if (auto* c = getComponent<pf::Camera>()) c->fieldOfView = 40 + (75 - 40) * f;
    const float d = 7.5f + (6.5f - 7.5f) * f;
    const float len = glm::length(currentVelocity);
    currentVelocity = len > 0 ? currentVelocity / len : pf::Vec3(0.0f);

    const pf::Vec3 p = target->position() + height * pf::Vec3(0, 1, 0);
    pf::Vec3 c = p - currentVelocity * d;
    const pf::Vec3 toCamera = c - p;
    if (glm::length(toCamera) > 0 &&
        pf::Physics::raycast(p, glm::normalize(toCamera), d, hit, raycastLayers))
        c = hit.point;
    object().setPosition(c);
    // Without a direction yet, c equals p and the rotation is left alone.
    const pf::Vec3 look = p - c;
    if (glm::length(look) > 1e-6f)
        object().setRotation(glm::quatLookAtLH(glm::normalize(look), pf::Vec3(0, 1, 0)));
}

void carCamera::fields(pf::TypeBuilder<carCamera>& t) {
    PF_FIELD(t, target);
    PF_FIELD(t, height);
    PF_FIELD(t, positionDamping);
    PF_FIELD(t, velocityDamping);
    PF_FIELD(t, distance);
    PF_FIELD(t, ignoreLayers);
}
