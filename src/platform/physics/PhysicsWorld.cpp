#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/scene/SceneManager.h"

// The physics world: its making, registration of the components, body state and the step. Shapes,
// structure, events, queries and the tyre solver have files of their own.

namespace pf {

namespace {

constexpr int kWheelPassesAfterSolve = 2;  // the tyre solver's passes after the contacts
// Still colliders added at once (a level's load, a script's props) from which on the broadphase's
// tree is built anew.
constexpr int kStillForNewTree = 32;
// How far ahead a moving object's broadphase box reaches, in halves of its size (see the world's
// constructor): 1 measured best with level 5's traffic made up to 100 cars (0.5 and 2 within 3%).
constexpr float kBroadphasePrediction = 1.0f;

// Exact comparison works because the remembered poses were read from the object itself, so an
// object nobody moved compares equal and rounding never passes for a move.
bool samePose(const Vec3& a, const Quat& qa, const Vec3& b, const Quat& qb) {
    return a == b && qa == qb;
}

/// The angular velocity (rad/s, world axes) that turns `from` into `to` in `dt`, the short way.
Vec3 turnRate(const Quat& from, const Quat& to, float dt) {
    Quat d = to * glm::conjugate(from);
    if (d.w < 0) d = -d;
    const Vec3 axis(d.x, d.y, d.z);
    // s is the sine of half the angle turned; a step's turn is mostly small enough for the
    // series of asin (its next term is below 1e-9 there).
    const float s = glm::length(axis);
    if (s < 0.01f) return axis * ((2.0f + s * s * (1.0f / 3.0f)) / dt);
    return axis * (2.0f * std::atan2(s, d.w) / (s * dt));
}

// Erasing destroys the handle, so pointers to it must be cleared or out of use before the call.
// The order of the remaining handles is kept.
template <class T>
void eraseHandle(std::vector<std::unique_ptr<T>>& v, const T* h) {
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == h) {
            v.erase(it);
            return;
        }
}

}  // namespace

// --- Construction
// -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
    // Gravity is added by the world itself before the wheels solve (so tyre friction can cancel
    // it within the same step); Bullet's own gravity stays zero.
    impl_->world.setGravity(btVector3(0, 0, 0));
    impl_->world.setForceUpdateAllAabbs(false);
    // A moving object's box in the broadphase tree reaches half its size ahead in the direction it
    // moves, so it is put back into the tree (and tested against the tree again) every few steps
    // instead of every step: most of what a hundred traffic cars cost Bullet. Only which pairs are
    // looked at changes, not the contacts found.
    impl_->broadphase.setVelocityPrediction(kBroadphasePrediction);
    impl_->world.getSolverInfo().m_numIterations = 10;
    impl_->world.afterSolve = [m = impl_.get()] { m->iterateWheels(kWheelPassesAfterSolve); };
}

PhysicsWorld::~PhysicsWorld() {
    // The scene's components have gone by now (each told the world in onDisable); only Bullet's
    // own objects are left to take apart, in the order they depend on each other.
    Impl& m = *impl_;
    for (auto& j : m.joints)
        if (j->constraint) m.world.removeConstraint(j->constraint.get());
    for (auto& c : m.colliders)
        if (c->object) m.world.removeRigidBody(c->object.get());
    for (auto& b : m.bodies)
        if (b->inWorld) m.world.removeRigidBody(b->body.get());
}

// Creates the world on first use and hands ownership to the scene; later calls find the same one.
PhysicsWorld& PhysicsWorld::of(Scene& scene) {
    if (auto* w = scene.system<PhysicsWorld>()) return *w;
    return scene.addSystem(std::make_unique<PhysicsWorld>(scene));
}

PhysicsWorld* PhysicsWorld::current() {
    Scene* s = SceneManager::current();
    return s ? s->system<PhysicsWorld>() : nullptr;
}

// --- Frames -------------------------------------------------------------------------------------

btTransform PhysicsWorld::Impl::objectFrame(const Object& o) const {
    // Carries no scale: Bullet transforms are rotation and position only, so scale goes into the
    // shapes and offsets instead.
    return btTransform(bt(o.rotation()), bt(o.position()));
}

btTransform PhysicsWorld::Impl::bodyFrame(const RigidBody::Handle& b) const {
    const Object& o = b.rb->object();
    return objectFrame(o) * btTransform(btQuaternion::getIdentity(), bt(b.com * o.worldScale()));
}

btTransform PhysicsWorld::Impl::shapeWorld(const Collider::Handle& h) const {
    return objectFrame(h.c->object()) * h.offset;
}

// Walks up from the collider's own object, and the nearest body with a handle wins. An
// unregistered body is passed over, so its colliders go to the next body above it, or to none.
RigidBody::Handle* PhysicsWorld::Impl::liveBodyFor(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()))
                if (rb->handle_) return rb->handle_;
    return nullptr;
}

// The user index tells which kind of handle the user pointer holds, so it must be checked before
// each cast. For a collider's own object the result is its owning body, which may be null.
RigidBody::Handle* PhysicsWorld::Impl::bodyOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kObjBody) return static_cast<RigidBody::Handle*>(o->getUserPointer());
    if (o->getUserIndex() == kObjCollider)
        return static_cast<Collider::Handle*>(o->getUserPointer())->owner;
    return nullptr;
}

Collider* PhysicsWorld::Impl::colliderOf(const btCollisionObject* o, int childIndex) const {
    if (o->getUserIndex() == kObjCollider)
        return static_cast<Collider::Handle*>(o->getUserPointer())->c;
    if (o->getUserIndex() == kObjBody) {
        auto* b = static_cast<RigidBody::Handle*>(o->getUserPointer());
        // children lists the colliders in the order rebuildBody added them to the compound, so
        // Bullet's child index fits it directly. Without a usable index the collider is known only
        // when the body has exactly one.
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
            return b->children[childIndex];
        return b->children.size() == 1 ? b->children[0] : nullptr;
    }
    return nullptr;
}

Vec3 PhysicsWorld::Impl::linearVelocityOf(const btCollisionObject* o, bool preStep) const {
    if (RigidBody::Handle* b = bodyOf(o)) {
        // The velocity from before the step serves contact reports: by the time they are made the
        // solver has already changed the current one.
        if (preStep) return b->preVelocity;
        return vec(b->body->getLinearVelocity());
    }
    if (o->getUserIndex() == kObjCollider)
        return static_cast<Collider::Handle*>(o->getUserPointer())->velocity;
    return Vec3(0.0f);
}

// --- Registration -------------------------------------------------------------------------------

namespace {
template <class F>
void forSubtree(Object& root, F&& f) {
    f(root);
    for (Object* c : root.children()) forSubtree(*c, f);
}
}  // namespace

void PhysicsWorld::add(RigidBody& rb) {
    if (rb.handle_) return;
    auto h = std::make_unique<RigidBody::Handle>();
    h->rb = &rb;
    h->seq = impl_->nextSeq++;
    rb.handle_ = h.get();
    impl_->bodies.push_back(std::move(h));
    // The new body may now be the nearest one above these colliders, which changes their owner and
    // perhaps their kind of shape.
    for (auto& c : impl_->colliders)
        if (&c->c->object() == &rb.object() || c->c->object().isDescendantOf(&rb.object()))
            c->resolved = false;
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(RigidBody& rb) {
    RigidBody::Handle* h = rb.handle_;
    if (!h) return;
    // The handle must still be reachable while removeBody saves velocities through it. It is freed
    // last, once the component no longer points to it.
    impl_->removeBody(*h);
    rb.handle_ = nullptr;
    eraseHandle(impl_->bodies, h);
}

void PhysicsWorld::add(Collider& c) {
    if (c.handle_) return;
    auto h = std::make_unique<Collider::Handle>();
    h->c = &c;
    // Bodies and colliders draw from one rising counter, so a number isn't handed out again after
    // a removal. That makes it a steadier key for contact pairs than an address.
    h->seq = impl_->nextSeq++;
    c.handle_ = h.get();
    impl_->colliders.push_back(std::move(h));
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(Collider& c) {
    Collider::Handle* h = c.handle_;
    if (!h) return;
    Impl& m = *impl_;
    m.watchDirty = true;
    m.detachStandalone(*h);
    RigidBody::Handle* owner = h->owner;
    c.handle_ = nullptr;
    // The shape goes with the handle, so the body's compound is rebuilt at once without it.
    std::unique_ptr<Collider::Handle> keep;
    for (auto it = m.colliders.begin(); it != m.colliders.end(); ++it)
        if (it->get() == h) {
            keep = std::move(*it);
            m.colliders.erase(it);
            break;
        }
    if (owner && !c.isTrigger && !m.scene.unloading()) m.rebuildBody(*owner);
    keep.reset();
    m.deliverExitFor(c);
}

void PhysicsWorld::add(PhysicsWheel& w) {
    if (w.registered_) return;
    w.registered_ = true;
    impl_->wheels.push_back(&w);
}

void PhysicsWorld::remove(PhysicsWheel& w) {
    if (!w.registered_) return;
    w.registered_ = false;
    std::erase(impl_->wheels, &w);
}

void PhysicsWorld::add(Joint& j) {
    // A joint carries no handle of its own here, so a search keeps it from being added twice.
    for (auto& s : impl_->joints)
        if (s->j == &j) return;
    auto s = std::make_unique<JointState>();
    s->j = &j;
    impl_->joints.push_back(std::move(s));
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(Joint& j) {
    for (auto it = impl_->joints.begin(); it != impl_->joints.end(); ++it)
        if ((*it)->j == &j) {
            if ((*it)->constraint) impl_->world.removeConstraint((*it)->constraint.get());
            impl_->joints.erase(it);
            // Removing a link can split a vehicle, so the numbers are worked out afresh: bodies 2
            // and 7 that shared the number 2 become 2 and 7 again.
            impl_->assignVehicles();
            return;
        }
}

void PhysicsWorld::jointChanged(Joint& j) {
    for (auto& s : impl_->joints)
        if (s->j == &j) {
            s->dirty = true;
            impl_->structureDirty = true;
        }
}

void PhysicsWorld::componentRemoved(Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c))
        remove(*collider);
    else if (auto* body = dynamic_cast<RigidBody*>(&c))
        remove(*body);
    else if (auto* wheel = dynamic_cast<PhysicsWheel*>(&c))
        remove(*wheel);
    else if (auto* joint = dynamic_cast<Joint*>(&c))
        remove(*joint);
}

void PhysicsWorld::objectActiveChanged(Object& o) {
    // Components get onEnable/onDisable for this; nothing else to do.
    (void)o;
}

// Moving o under another parent can change the owner and the world scale of everything below it.
// The colliders look for an owner again, and the bodies are rebuilt because their centre of mass
// is scaled.
void PhysicsWorld::parentChanged(Object& o) {
    for (auto& c : impl_->colliders)
        if (&c->c->object() == &o || c->c->object().isDescendantOf(&o)) {
            c->resolved = false;
            if (c->owner) c->owner->shapeDirty = true;
        }
    for (auto& b : impl_->bodies)
        if (&b->rb->object() == &o || b->rb->object().isDescendantOf(&o)) b->shapeDirty = true;
    impl_->structureDirty = true;
}

// --- Body state ---------------------------------------------------------------------------------

Vec3 PhysicsWorld::velocity(const RigidBody& b) const {
    return b.handle_ && b.handle_->body ? vec(b.handle_->body->getLinearVelocity())
                                        : b.pendingVelocity_;
}

void PhysicsWorld::setVelocity(RigidBody& b, Vec3 v) {
    // Before the first build there is no Bullet body, so the value waits in the pending field
    // until rebuildBody picks it up.
    if (b.handle_ && b.handle_->body)
        b.handle_->body->setLinearVelocity(bt(v));
    else
        b.pendingVelocity_ = v;
}

Vec3 PhysicsWorld::angularVelocity(const RigidBody& b) const {
    return b.handle_ && b.handle_->body ? vec(b.handle_->body->getAngularVelocity())
                                        : b.pendingAngular_;
}

void PhysicsWorld::setAngularVelocity(RigidBody& b, Vec3 w) {
    if (b.handle_ && b.handle_->body)
        b.handle_->body->setAngularVelocity(bt(w));
    else
        b.pendingAngular_ = w;
}

void PhysicsWorld::centerOfMassChanged(RigidBody& b) {
    if (!b.handle_) return;
    b.handle_->shapeDirty = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::addForce(RigidBody& b, Vec3 force, Vec3 torque) {
    // Forces add up on the handle until integrateForces uses them in the next step. Without a
    // handle there is nowhere to keep them, and the call does nothing.
    if (!b.handle_) return;
    b.handle_->force += force;
    b.handle_->torque += torque;
}

void PhysicsWorld::addVelocityChange(RigidBody& b, Vec3 dv, Vec3 dw) {
    // Unlike a force this acts at once, without waiting for the step, and doesn't depend on mass.
    if (b.handle_ && b.handle_->body) {
        b.handle_->body->setLinearVelocity(b.handle_->body->getLinearVelocity() + bt(dv));
        b.handle_->body->setAngularVelocity(b.handle_->body->getAngularVelocity() + bt(dw));
    } else {
        b.pendingVelocity_ += dv;
        b.pendingAngular_ += dw;
    }
}

Vec3 PhysicsWorld::pointVelocity(const RigidBody& b, Vec3 p) const {
    if (!b.handle_ || !b.handle_->body) return b.pendingVelocity_;
    const btRigidBody& body = *b.handle_->body;
    // Bullet wants the offset from the centre of mass, not a world position. A body at rest that
    // turns at 2 rad/s about +y moves at 6 m/s along +x at a point 3 m out along +z.
    return vec(body.getVelocityInLocalPoint(bt(p) - body.getCenterOfMassPosition()));
}

float PhysicsWorld::inverseMass(const RigidBody& b) const {
    return b.handle_ && b.handle_->body ? b.handle_->body->getInvMass()
                                        : (b.kinematic ? 0.0f : 1.0f / std::max(b.mass, 1e-6f));
}

bool Collider::Handle::chainMoved(const Object& o) {
    size_t i = 0;
    bool same = true;
    for (const Object* p = &o; p; p = p->parent(), ++i) {
        if (i == chain.size()) {
            chain.push_back({});
            same = false;
        }
        LocalPose& l = chain[i];
        if (same && l.object == p && l.position == p->localPosition &&
            l.rotation == p->localRotation && l.scale == p->localScale)
            continue;
        same = false;
        l = {p, p->localPosition, p->localRotation, p->localScale};
    }
    if (i != chain.size()) {
        chain.resize(i);
        same = false;
    }
    return !same;
}

// --- The step -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::syncFromTransforms() {
    for (auto& b : bodies) {
        if (!b->inWorld) continue;
        const RigidBody& rb = *b->rb;
        if (rb.mass != b->builtMass || rb.kinematic != b->builtKinematic ||
            rb.freezeRotation != b->builtFrozen)
            rebuildBody(*b);
        btRigidBody& body = *b->body;
        const Object& o = b->rb->object();
        const Vec3 pos = o.position();
        const Quat rot = o.rotation();
        if (b->rb->kinematic) {
            b->preVelocity = (pos - b->writtenPos) / dt;
            // The velocities the solver pushes others with, from the move since the last step (what
            // Bullet's own kinematic update works out from the two frames' matrices, at a fraction
            // of its cost; the world skips those bodies there, see SteppedWorld).
            btTransform frame(bt(rot), bt(pos));
            if (b->com != Vec3(0.0f)) frame.setOrigin(frame * bt(b->com * o.worldScale()));
            body.setLinearVelocity((frame.getOrigin() - body.getWorldTransform().getOrigin()) / dt);
            body.setAngularVelocity(bt(turnRate(b->writtenRot, rot, dt)));
            body.setWorldTransform(frame);
            body.setInterpolationWorldTransform(frame);
            b->writtenPos = pos;
            b->writtenRot = rot;
        } else {
            if (!samePose(pos, rot, b->writtenPos, b->writtenRot)) {
                // Moved by code: the body jumps there and keeps its velocity.
                body.setWorldTransform(bodyFrame(*b));
                body.setInterpolationWorldTransform(body.getWorldTransform());
                b->writtenPos = pos;
                b->writtenRot = rot;
            }
            body.updateInertiaTensor();
            b->preVelocity = vec(body.getLinearVelocity());
        }
    }
    if (watchDirty) rebuildWatch();
    for (Collider::Handle* h : riders) {
        if (h->owner->body)
            h->object->setWorldTransform(h->owner->body->getWorldTransform() * h->rel);
        h->velocity = h->owner->preVelocity;
    }
    for (Collider::Handle* h : moving) followMove(*h);
    // The still ones only where the scene saw an object move (itself or a parent); in creation
    // order, each once.
    scene.takeMovedObjects(movedObjects);
    stillMoved.clear();
    for (const Object* o : movedObjects)
        if (auto it = still.find(o); it != still.end())
            stillMoved.insert(stillMoved.end(), it->second.begin(), it->second.end());
    std::sort(stillMoved.begin(), stillMoved.end(),
              [](const Collider::Handle* a, const Collider::Handle* b) { return a->seq < b->seq; });
    stillMoved.erase(std::unique(stillMoved.begin(), stillMoved.end()), stillMoved.end());
    for (Collider::Handle* h : stillMoved) followMove(*h);
}

void PhysicsWorld::Impl::rebuildWatch() {
    watchDirty = false;
    riders.clear();
    moving.clear();
    still.clear();
    for (auto& h : colliders) {
        if (!h->object) continue;
        if (h->owner)
            riders.push_back(h.get());
        else if (h->moved)
            moving.push_back(h.get());
        else
            for (const Object* p = &h->c->object(); p; p = p->parent()) still[p].push_back(h.get());
    }
}

void PhysicsWorld::Impl::followMove(Collider::Handle& h) {
    if (!h.object) return;
    btRigidBody& o = *h.object;
    const Object& obj = h.c->object();
    // Most colliders without a body never move: no pose to work out for them.
    if (!h.chainMoved(obj)) {
        h.velocity = Vec3(0.0f);
        if (h.moved) o.setWorldTransform(o.getWorldTransform());
        return;
    }
    const Vec3 pos = obj.position();
    const Quat rot = obj.rotation();
    if (samePose(pos, rot, h.lastPos, h.lastRot)) {
        h.velocity = Vec3(0.0f);
        if (h.moved) o.setWorldTransform(o.getWorldTransform());
        return;
    }
    h.velocity = (pos - h.lastPos) / dt;
    h.lastPos = pos;
    h.lastRot = rot;
    if (!h.moved) {
        // First move by code: from now on it is kinematic, so it pushes bodies and collides
        // with statics too, and it is looked at every step.
        h.moved = true;
        watchDirty = true;
        detachStandalone(h);
        attachStandalone(h);
        return;
    }
    o.setWorldTransform(shapeWorld(h));
}

void PhysicsWorld::Impl::integrateForces() {
    for (auto& b : bodies) {
        if (!b->inWorld || b->rb->kinematic) {
            b->force = b->torque = Vec3(0.0f);
            continue;
        }
        btRigidBody& body = *b->body;
        const RigidBody& rb = *b->rb;
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        v += bt(b->force) * (body.getInvMass() * dt);
        w += body.getInvInertiaTensorWorld() * bt(b->torque) * dt;
        if (rb.gravity) v += btVector3(0, -kGravity * dt, 0);
        v *= std::max(0.0f, 1.0f - rb.linearDamping * dt);
        w *= std::max(0.0f, 1.0f - rb.angularDamping * dt);
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        b->force = b->torque = Vec3(0.0f);
    }
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& b : bodies) {
        if (!b->inWorld || b->rb->kinematic) continue;
        Object& o = b->rb->object();
        const btTransform& t = b->body->getWorldTransform();
        const Quat rot = quat(t.getRotation());
        o.setRotation(rot);
        o.setPosition(vec(t.getOrigin()) - rot * (b->com * o.worldScale()));
        b->writtenPos = o.position();
        b->writtenRot = o.rotation();
    }
}

void PhysicsWorld::fixedStep(float dt) {
    Impl& m = *impl_;
    m.dt = dt;
    if (m.structureDirty) m.rebuild();
    // Bullet puts colliders into its tree one at a time, which leaves a tree of many added at
    // once badly balanced, and every ray (wheels, sensors, scripts) then walks far more of it (a
    // field of 1,000 boxes beside level 5's road made its rays 2.8x as costly). Once they have
    // settled among the still objects (two steps), the tree is built again from the top.
    if (m.stillAdded >= kStillForNewTree && m.newTreeAt < 0) m.newTreeAt = m.stepCount + 3;
    if (m.stepCount == m.newTreeAt) {
        m.broadphase.optimize();
        m.newTreeAt = -1;
        m.stillAdded = 0;
    }
    m.syncFromTransforms();
    m.integrateForces();
    m.prepareWheels();
    const auto t0 = std::chrono::steady_clock::now();
    m.world.stepSimulation(dt, 0, dt);
    m.bulletSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    m.finishWheels();
    m.writeBack();
    ++m.stepCount;
    m.collectAndDeliverEvents();
}

double PhysicsWorld::lastBulletSeconds() const {
    return impl_->bulletSeconds;
}

}  // namespace pf
