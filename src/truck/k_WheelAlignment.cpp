#include "truck/k_WheelAlignment.h"

#include "platform/core/Reflection.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "truck/k_EngancheCamion.h"

namespace {
// Vehicle bodies and trigger zones sit on this layer so the wheel's ray sees only the ground.
constexpr uint32_t kIgnoreRaycastLayer = 2;
constexpr const char* kGrass = "Grass";  // tag of the ground that raises dust
constexpr float kDustRpm = 30;           // the tyre must roll at least this fast (rpm)
}  // namespace

void k_WheelAlignment::start() {
    if (!acoplado) CorrespondingColliderRotation = CorrespondingCollider;
}

void k_WheelAlignment::update() {
    placeMesh();
    // A zeroed hit while the tyre is in the air.
    const pf::WheelGroundHit hit =
        CorrespondingCollider->groundHit().value_or(pf::WheelGroundHit{});
    const float rotationRpm =
        CorrespondingColliderRotation ? CorrespondingColliderRotation->rpm() : 0.0f;
    spinAndSkid(CorrespondingCollider->rpm(), rotationRpm, hit, pf::Time::deltaTime());
}

void k_WheelAlignment::placeMesh() {
    pf::PhysicsWheel& w = *CorrespondingCollider;
    pf::Object& wo = w.object();
    const pf::Vec3 up = wo.up();
    const pf::Vec3 c = wo.transformPoint(w.center);
    pf::RayHit ray;
    if (pf::Physics::raycast(c, -up, w.suspensionDistance + w.radius, ray,
                             ~(1u << kIgnoreRaycastLayer)))
        object().setPosition(ray.point + up * w.radius);
    else
        object().setPosition(c - up * w.suspensionDistance);
    object().setRotation(wo.rotation() * pf::eulerToQuat(pf::Vec3(RotationValue, w.steerAngle, 0)));
}

void k_WheelAlignment::spinAndSkid(float ownRpm, float rotationRpm, const pf::WheelGroundHit& hit,
                                   float dt) {
    // rpm × 6 is degrees per second (360 / 60).
    if (!cfgJoint) {
        RotationValue += ownRpm * 6 * dt;
    } else if (acoplado && engancheAcoplado && engancheAcoplado->enganchado) {
        RotationValue += rotationRpm * 6 * dt;
        cfgJoint->setZMotion(pf::JointMotion::Locked);
    } else {
        // Unhitched: the trailer rolls free of the truck on its braked wheels. The brake is
        // never released again, also not when the trailer is hitched later.
        RotationValue += ownRpm * 6 * dt;
        cfgJoint->setZMotion(pf::JointMotion::Free);
        CorrespondingCollider->brakeTorque = 1000;
    }
    if (std::fabs(hit.sidewaysSlip) > 1.5f && SlipPrefab)
        scene().instantiate(*SlipPrefab, hit.point, pf::Quat(1, 0, 0, 0));
    if (dust)
        dust->emit = hit.collider && hit.collider->tag() == kGrass && std::fabs(ownRpm) > kDustRpm;
}

void k_WheelAlignment::fields(pf::TypeBuilder<k_WheelAlignment>& t) {
    PF_REQUIRED(t, CorrespondingCollider);
    PF_FIELD(t, CorrespondingColliderRotation);
    PF_FIELD(t, SlipPrefab);
    PF_FIELD(t, cfgJoint);
    PF_FIELD(t, acoplado);
    PF_FIELD(t, engancheAcoplado);
    PF_FIELD(t, RotationValue);
    PF_FIELD(t, dust);
}
