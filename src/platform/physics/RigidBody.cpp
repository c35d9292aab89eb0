/*
 * Passes velocity, force and mass-centre calls on to the scene's physics world, which holds the
 * moving state. Enabling a body makes that world if need be and registers the body there; the
 * other calls only look it up. Until a world exists, velocities are kept in the pending fields and
 * read back from them, while forces and torques are dropped.
 */
#include "platform/physics/RigidBody.h"

#include <nlohmann/json.hpp>

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsWorld.h"

namespace pf {

namespace {
PhysicsWorld* worldOf(const Component& c) {
    return c.scene().system<PhysicsWorld>();
}
}  // namespace

Vec3 RigidBody::velocity() const {
    PhysicsWorld* w = worldOf(*this);
    return w ? w->velocity(*this) : pendingVelocity_;
}
void RigidBody::setVelocity(Vec3 v) {
    if (PhysicsWorld* w = worldOf(*this))
        w->setVelocity(*this, v);
    else
        pendingVelocity_ = v;
}
Vec3 RigidBody::angularVelocity() const {
    PhysicsWorld* w = worldOf(*this);
    return w ? w->angularVelocity(*this) : pendingAngular_;
}
void RigidBody::setAngularVelocity(Vec3 v) {
    if (PhysicsWorld* w = worldOf(*this))
        w->setAngularVelocity(*this, v);
    else
        pendingAngular_ = v;
}
// The field is written first because the world is told only which body changed, not the new value.
void RigidBody::setCenterOfMass(Vec3 local) {
    centerOfMass = local;
    if (PhysicsWorld* w = worldOf(*this)) w->centerOfMassChanged(*this);
}
Vec3 RigidBody::worldCenterOfMass() const {
    return object().transformPoint(centerOfMass);
}

// Force and Acceleration go in as a force, Impulse and VelocityChange as a change of velocity.
// With mass 2, an acceleration of 3 becomes a force of 6; with an inverse mass of 0.5, an impulse
// of 10 becomes a change of 5 m/s.
void RigidBody::addForce(Vec3 force, ForceMode mode) {
    PhysicsWorld* w = worldOf(*this);
    if (!w) return;
    switch (mode) {
        case ForceMode::Force:
            w->addForce(*this, force, Vec3(0.0f));
            break;
        case ForceMode::Acceleration:
            w->addForce(*this, force * mass, Vec3(0.0f));
            break;
        case ForceMode::Impulse:
            w->addVelocityChange(*this, force * w->inverseMass(*this), Vec3(0.0f));
            break;
        case ForceMode::VelocityChange:
            w->addVelocityChange(*this, force, Vec3(0.0f));
            break;
    }
}
// The lever arm starts at the centre of mass: 10 N along z, applied 2 m out along x, adds a torque
// of -20 about y.
void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint) {
    if (PhysicsWorld* w = worldOf(*this))
        w->addForce(*this, force, glm::cross(worldPoint - worldCenterOfMass(), force));
}
void RigidBody::addTorque(Vec3 torque) {
    if (PhysicsWorld* w = worldOf(*this)) w->addForce(*this, Vec3(0.0f), torque);
}
Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
    PhysicsWorld* w = worldOf(*this);
    return w ? w->pointVelocity(*this, worldPoint) : pendingVelocity_;
}

void RigidBody::onEnable() {
    PhysicsWorld::of(scene()).add(*this);
}
void RigidBody::onDisable() {
    if (PhysicsWorld* w = worldOf(*this)) w->remove(*this);
}

void RigidBody::addToDump(nlohmann::json& e) const {
    const Vec3 v = velocity(), a = angularVelocity();
    e["rigidbody"] = {{"velocity", {v.x, v.y, v.z}}, {"angularVelocity", {a.x, a.y, a.z}}};
}

void RigidBody::fields(TypeBuilder<RigidBody>& t) {
    PF_FIELD(t, mass);
    PF_FIELD(t, linearDamping);
    PF_FIELD(t, angularDamping);
    PF_FIELD(t, gravity);
    PF_FIELD(t, kinematic);
    PF_FIELD(t, freezeRotation);
    PF_FIELD(t, centerOfMass);
}

}  // namespace pf
