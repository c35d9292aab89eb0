/*
 * Turns registered handles into Bullet bodies, standalone collision objects and constraints.
 * rebuild drives this in a fixed order: unresolved colliders find their owner and get a shape,
 * dirty bodies get a new compound, ownerless colliders and triggers get objects of their own, and
 * joints and vehicle numbers come last. The handles own the shapes and Bullet objects while the
 * world and the compounds hold bare pointers, so an object leaves the world before it is freed.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"

// The physics world: bodies, standalone colliders, joints and vehicles put into Bullet's world.

namespace pf {

namespace {

constexpr float kFriction = 0.6f;  // surface friction of solid colliders

}  // namespace

// --- Structure ----------------------------------------------------------------------------------

void PhysicsWorld::Impl::attachStandalone(Collider::Handle& h) {
    // The riders, moving and still lists sort handles by object, owner and moved flag, so
    // syncFromTransforms must build them again after an attach or detach.
    watchDirty = true;
    if (!h.shape) return;
    btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, h.shape.get());
    ci.m_friction = kFriction;
    h.object = std::make_unique<btRigidBody>(ci);
    btRigidBody& o = *h.object;
    o.setUserIndex(kObjCollider);
    o.setUserPointer(&h);
    int flags = o.getCollisionFlags();
    if (h.c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const bool kinematic = h.owner || h.moved;
    if (kinematic)
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(flags);
    // A trigger riding on a body must not overlap that same body. rel is its place in the body's
    // frame, from which syncFromTransforms puts it back in each step.
    if (h.owner && h.owner->body) {
        o.setIgnoreCollisionCheck(h.owner->body.get(), true);
        h.rel = h.owner->body->getWorldTransform().inverse() * shapeWorld(h);
        o.setWorldTransform(h.owner->body->getWorldTransform() * h.rel);
    } else {
        o.setWorldTransform(shapeWorld(h));
    }
    o.setInterpolationWorldTransform(o.getWorldTransform());
    h.lastPos = h.c->object().position();
    h.lastRot = h.c->object().rotation();
    if (kinematic) {
        o.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&o, kGroupKinematic, kMaskAll);
    } else {
        // Statics are masked off from each other, so they make no pairs. fixedStep reads
        // stillAdded to decide when the broadphase tree is worth rebuilding.
        world.addRigidBody(&o, kGroupStatic, kMaskAll & ~kGroupStatic);
        ++stillAdded;
    }
}

void PhysicsWorld::Impl::detachStandalone(Collider::Handle& h) {
    watchDirty = true;
    if (!h.object) return;
    world.removeRigidBody(h.object.get());
    h.object.reset();
}

// Builds a fresh compound but keeps an existing btRigidBody, so joints and user pointers to it
// stay valid and its velocity carries over. A first build starts from the pending velocities
// instead.
void PhysicsWorld::Impl::rebuildBody(RigidBody::Handle& b) {
    RigidBody& rb = *b.rb;
    b.shapeDirty = false;
    b.com = rb.centerOfMass;
    // syncFromTransforms compares these copies with the component's fields and rebuilds the body
    // when one differs.
    b.builtMass = rb.mass;
    b.builtKinematic = rb.kinematic;
    b.builtFrozen = rb.freezeRotation;
    btVector3 linVel(0, 0, 0), angVel(0, 0, 0);
    if (b.body) {
        linVel = b.body->getLinearVelocity();
        angVel = b.body->getAngularVelocity();
    } else {
        linVel = bt(rb.pendingVelocity_);
        angVel = bt(rb.pendingAngular_);
    }
    // The body's origin is its centre of mass, so child shapes are placed relative to that. With
    // com (0, -0.5, 0) at scale 1, a collider centred on the object's origin gets a rel 0.5 up.
    const btTransform frame = bodyFrame(b);
    auto compound = std::make_unique<btCompoundShape>(false, 4);
    b.children.clear();
    for (auto& h : colliders)
        if (h->owner == &b && !h->c->isTrigger && h->shape) {
            h->rel = frame.inverse() * shapeWorld(*h);
            compound->addChildShape(h->rel, h->shape.get());
            // Kept in the same order as the compound's child shapes, because colliderOf uses
            // Bullet's child index to look up the collider here.
            b.children.push_back(h->c);
        }
    const bool kinematic = rb.kinematic;
    // Bullet takes mass 0 as immovable, so a dynamic body is held just above it.
    const float mass = kinematic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (compound->getNumChildShapes() > 0)
            compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of half a metre
        if (rb.freezeRotation) inertia = btVector3(0, 0, 0);
    }
    // Out of the world before shape, mass and flags change; adding it again below also gives it
    // the collision group that fits its present kinematic state.
    if (b.inWorld) {
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, compound.get(), inertia);
        ci.m_friction = kFriction;
        ci.m_startWorldTransform = frame;
        b.body = std::make_unique<btRigidBody>(ci);
        b.body->setUserIndex(kObjBody);
        b.body->setUserPointer(&b);
    } else {
        b.body->setCollisionShape(compound.get());
        b.body->setMassProps(mass, inertia);
    }
    // Frees the previous compound, which is possible only now that the body points at the new one.
    b.compound = std::move(compound);
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setDamping(0, 0);  // drag is applied by the world (see integrateForces)
    b.body->setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->setLinearVelocity(kinematic ? btVector3(0, 0, 0) : linVel);
    b.body->setAngularVelocity(kinematic ? btVector3(0, 0, 0) : angVel);
    b.body->updateInertiaTensor();
    // Recorded so that the next sync doesn't take the present pose for a move made by code.
    b.writtenPos = rb.object().position();
    b.writtenRot = rb.object().rotation();
    if (kinematic)
        world.addRigidBody(b.body.get(), kGroupKinematicBody, kMaskAll & ~kGroupKinematicBody);
    else
        world.addRigidBody(b.body.get(), kGroupDynamic, kMaskAll);
    b.inWorld = true;
    // Triggers riding on this body keep their place relative to the new frame.
    for (auto& h : colliders)
        if (h->owner == &b && h->object)
            h->rel = b.body->getWorldTransform().inverse() * shapeWorld(*h);
}

// Constraints go first because they refer to the btRigidBody. Velocities are saved as pending, so
// a later rebuildBody can resume with them, and the colliders become unresolved so that the next
// rebuild looks for another body above them.
void PhysicsWorld::Impl::removeBody(RigidBody::Handle& b) {
    for (auto& j : joints)
        if (j->a == &b || j->b == &b) {
            if (j->constraint) world.removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            j->dirty = true;
        }
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
    RigidBody& rb = *b.rb;
    if (b.body) {
        rb.pendingVelocity_ = vec(b.body->getLinearVelocity());
        rb.pendingAngular_ = vec(b.body->getAngularVelocity());
    }
    for (auto& h : colliders)
        if (h->owner == &b) {
            detachStandalone(*h);
            h->owner = nullptr;
            h->resolved = false;
        }
    structureDirty = true;
}

void PhysicsWorld::Impl::rebuild() {
    structureDirty = false;
    watchDirty = true;
    for (auto& h : colliders) {
        if (h->resolved) continue;
        h->resolved = true;
        RigidBody::Handle* owner = liveBodyFor(*h->c);
        detachStandalone(*h);
        // Old and new owner are both marked: a collider that goes from body A to body B must leave
        // A's compound and enter B's.
        if (h->owner) h->owner->shapeDirty = true;
        h->owner = owner;
        buildShape(*h);
        if (owner) owner->shapeDirty = true;
    }
    // Bodies come before standalone objects, since attachStandalone needs the owner's body to work
    // out a trigger's rel.
    for (auto& b : bodies)
        if (b->shapeDirty) rebuildBody(*b);
    for (auto& h : colliders)
        if (!h->object && h->shape && (!h->owner || h->c->isTrigger)) attachStandalone(*h);
    for (auto& j : joints)
        if (j->dirty) buildJoint(*j);
    assignVehicles();
}

// Joints without a built constraint don't link. With links 5-8 and then 3-5, the first pass gives
// 5, 5 and then 3, 3; the second brings 8 down to 3, and the third finds no change and stops.
void PhysicsWorld::Impl::assignVehicles() {
    for (auto& b : bodies) b->vehicle = static_cast<int>(b->seq);
    // Bodies joined by joints form one vehicle; a few passes settle the smallest number.
    for (size_t pass = 0; pass < joints.size() + 1; ++pass) {
        bool changed = false;
        for (auto& j : joints)
            if (j->constraint && j->a && j->b) {
                const int v = std::min(j->a->vehicle, j->b->vehicle);
                if (j->a->vehicle != v || j->b->vehicle != v) changed = true;
                j->a->vehicle = j->b->vehicle = v;
            }
        if (!changed) break;
    }
}

}  // namespace pf
