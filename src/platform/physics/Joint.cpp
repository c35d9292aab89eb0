#include "platform/physics/Joint.h"

#include "platform/core/Reflection.h"

#include <glm/gtc/constants.hpp>

#include "platform/physics/PhysicsInternal.h"

PF_ENUM_NAMES(pf::JointMotion, Free, "Locked", "Limited", "Free");

namespace pf {

void Joint::setConnectedBody(RigidBody* body) {
    if (body == connectedBody) return;
    connectedBody = body;
    if (auto* w = scene().system<PhysicsWorld>()) w->jointChanged(*this);
}

void Joint::setZMotion(JointMotion m) {
    if (m == zMotion) return;
    zMotion = m;
    if (auto* w = scene().system<PhysicsWorld>()) w->jointChanged(*this);
}

void Joint::onEnable() {
    PhysicsWorld::of(scene()).add(*this);
}
void Joint::onDisable() {
    if (auto* w = scene().system<PhysicsWorld>()) w->remove(*this);
}

namespace {

void limit(btGeneric6DofSpring2Constraint& c, int axis, JointMotion m, float range) {
    switch (m) {
        case JointMotion::Locked:
            c.setLimit(axis, 0, 0);
            break;
        case JointMotion::Limited:
            c.setLimit(axis, -range, range);
            break;
        case JointMotion::Free:
            c.setLimit(axis, 1, -1);
            break;  // lower above upper: no limit
    }
}

}  // namespace

void PhysicsWorld::Impl::buildJoint(JointState& js) {
    js.dirty = false;
    if (js.constraint) world.removeConstraint(js.constraint.get());
    js.constraint.reset();
    js.a = js.b = nullptr;
    Joint& j = *js.j;
    RigidBody* own = j.object().getComponent<RigidBody>();
    if (!own || !own->handle() || !own->handle()->body) return;
    RigidBody::Handle* a = own->handle();
    RigidBody::Handle* b = j.connectedBody ? j.connectedBody->handle() : nullptr;
    if (b && (!b->body || b == a)) b = nullptr;

    // Joint axes are the object's axes; the frames are taken where the bodies stand now, so
    // connecting, disconnecting or changing an axis never makes anything jump.
    const Object& o = j.object();
    const btTransform anchorWorld(bt(o.rotation()), bt(o.transformPoint(j.anchor)));
    const btTransform frameA = a->body->getWorldTransform().inverse() * anchorWorld;
    btTransform otherWorld = anchorWorld;
    if (!j.autoConfigureConnectedAnchor)
        otherWorld.setOrigin(b ? bt(j.connectedBody->object().transformPoint(j.connectedAnchor))
                               : bt(j.connectedAnchor));

    // The middle Euler axis of the solver is limited to +-90 degrees: put a constrained axis
    // there so that a free axis (a trailer's yaw) can turn all the way round.
    using RO = RotateOrder;
    RO order = RO_XYZ;
    if (j.angularYMotion != JointMotion::Free)
        order = RO_XYZ;
    else if (j.angularZMotion != JointMotion::Free)
        order = RO_YZX;
    else if (j.angularXMotion != JointMotion::Free)
        order = RO_YXZ;
    else
        order = RO_YZX;

    if (b) {
        const btTransform frameB = b->body->getWorldTransform().inverse() * otherWorld;
        js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, *b->body, frameA,
                                                                         frameB, order);
    } else {
        // Held to the world: Bullet's single-body form treats the given body as the second one.
        js.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, frameA, order);
        js.constraint->setFrames(otherWorld, frameA);
    }
    btGeneric6DofSpring2Constraint& c = *js.constraint;
    const float lin = std::fabs(j.linearLimit);
    const float ang = glm::radians(std::fabs(j.angularLimit));
    limit(c, 0, j.xMotion, lin);
    limit(c, 1, j.yMotion, lin);
    limit(c, 2, j.zMotion, lin);
    limit(c, 3, j.angularXMotion, ang);
    limit(c, 4, j.angularYMotion, ang);
    limit(c, 5, j.angularZMotion, ang);
    world.addConstraint(&c, true);  // joined bodies do not collide with each other
    js.a = a;
    js.b = b;
    (void)order;
}

void Joint::fields(TypeBuilder<Joint>& t) {
    PF_FIELD(t, connectedBody);
    PF_FIELD(t, anchor);
    PF_FIELD(t, connectedAnchor);
    PF_FIELD(t, autoConfigureConnectedAnchor);
    PF_FIELD(t, xMotion);
    PF_FIELD(t, yMotion);
    PF_FIELD(t, zMotion);
    PF_FIELD(t, angularXMotion);
    PF_FIELD(t, angularYMotion);
    PF_FIELD(t, angularZMotion);
    PF_FIELD(t, linearLimit);
    PF_FIELD(t, angularLimit);
}

}  // namespace pf
