// TEMPORARY first implementations so that other branches can build against the physics headers.
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace pf {

Vec3 Rigidbody::velocity() const {
    return pendingVelocity_;
}
void Rigidbody::setVelocity(Vec3 v) {
    // The value is only stored, for velocity() and pointVelocity() to hand back.
    pendingVelocity_ = v;
}
Vec3 Rigidbody::angularVelocity() const {
    return pendingAngular_;
}
void Rigidbody::setAngularVelocity(Vec3 w) {
    pendingAngular_ = w;
}
void Rigidbody::setCenterOfMass(Vec3 local) {
    centerOfMass = local;
}
Vec3 Rigidbody::worldCenterOfMass() const {
    // centerOfMass is kept in the object's local space, so it goes through the object's transform
    // on each call and follows its movement.
    return object().transformPoint(centerOfMass);
}
void Rigidbody::addForce(Vec3, ForceMode) {}
void Rigidbody::addForceAtPosition(Vec3, Vec3) {}
void Rigidbody::addTorque(Vec3) {}
Vec3 Rigidbody::pointVelocity(Vec3) const {
    return pendingVelocity_;
}
void Rigidbody::onEnable() {}
void Rigidbody::onDisable() {}
void Rigidbody::describeInDump(nlohmann::json&) const {}

const std::string& Collider::name() const {
    return object().name;
}
const std::string& Collider::tag() const {
    return object().tag;
}
Rigidbody* Collider::attachedRigidbody() const {
    // Looked up anew on each call, so the answer follows changes in the object hierarchy.
    return object().getComponentInParent<Rigidbody>();
}
void Collider::onEnable() {}
void Collider::onDisable() {}

float WheelFrictionCurve::evaluate(float slip) const {
    // Slip counts by size only. With an extremum of 20000 at slip 1 and an asymptote of 10000 at
    // slip 2, a slip of -1.5 gives t = 0.5 and a value of 15000. Between the two early returns
    // asymptoteSlip must exceed extremumSlip, so the divisor is positive.
    const float s = std::fabs(slip);
    if (s <= extremumSlip) return extremumValue;
    if (s >= asymptoteSlip) return asymptoteValue;
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t;
}
bool WheelCollider::getGroundHit(WheelHit& hit) const {
    // An airborne wheel yields a fresh WheelHit, so the caller never reads an old contact or its
    // own earlier contents.
    hit = grounded_ ? hit_ : WheelHit{};
    return grounded_;
}
void WheelCollider::getWorldPose(Vec3& pos, Quat& rot) const {
    pos = object().transformPoint(center);
    rot = object().rotation();
}
void WheelCollider::onEnable() {}
void WheelCollider::onDisable() {}
void WheelCollider::describeInDump(nlohmann::json&) const {}

void ConfigurableJoint::setConnectedBody(Rigidbody* body) {
    connectedBody = body;
}
void ConfigurableJoint::setZMotion(JointMotion m) {
    zMotion = m;
}
void ConfigurableJoint::onEnable() {}
void ConfigurableJoint::onDisable() {}

bool Physics::raycast(Vec3, Vec3, float, RaycastHit& hit, uint32_t) {
    // The result is reset even though nothing is hit, so a reused RaycastHit carries nothing over.
    hit = RaycastHit{};
    return false;
}
Vec3 Physics::gravity() {
    return Vec3(0, -9.81f, 0);
}

}  // namespace pf
