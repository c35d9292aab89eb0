/*
 * Runs one scene's rigid-body physics on Bullet. Bodies, colliders, wheels and joints register
 * here; most changes only mark handles dirty, and the next fixedStep or raycast rebuilds what they
 * touch, while removals act at once. Solid colliders under a body become children of its compound
 * shape; triggers and colliders without a body get a Bullet object of their own. Each fixed step
 * copies object poses in, applies forces, advances Bullet, copies poses out and then delivers
 * trigger and contact callbacks. Velocities live in Bullet once a body is built, and in the
 * component's pending fields before that.
 */
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

namespace pf {

namespace {

constexpr float kTouchDistance = 0.005f;  // m: closer than this counts as touching
constexpr float kFriction = 0.6f;         // surface friction of solid colliders
constexpr int kWheelPassesAfterSolve = 4;

// Exact comparison works because the remembered poses were read from the object itself, so an
// object nobody moved compares equal and rounding never passes for a move.
bool samePose(const Vec3& a, const Quat& qa, const Vec3& b, const Quat& qb) {
    return a == b && qa == qb;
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

// Fills v and t with a built-in mesh centred on the origin: a 10 by 10 plane facing +y, a 1 by 1
// quad facing -z, or a unit box. An unknown name returns false and leaves both vectors as they
// were.
bool PhysicsWorld::primitiveMesh(const std::string& name, std::vector<Vec3>& v,
                                 std::vector<int>& t) {
    if (name == "plane") {
        v = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        t = {0, 2, 1, 0, 3, 2};
    } else if (name == "quad") {
        v = {{-.5f, -.5f, 0}, {.5f, -.5f, 0}, {.5f, .5f, 0}, {-.5f, .5f, 0}};
        t = {0, 2, 1, 0, 3, 2};
    } else if (name == "box") {
        // The bits of i choose the sign on each axis: i = 5 has bits 1 and 4 set and gives (0.5,
        // -0.5, 0.5). The triangle indices below rely on this numbering.
        v.clear();
        for (int i = 0; i < 8; ++i)
            v.push_back(Vec3(i & 1 ? .5f : -.5f, i & 2 ? .5f : -.5f, i & 4 ? .5f : -.5f));
        t = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
             2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    } else {
        return false;
    }
    return true;
}

// --- Construction
// -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
    // Gravity is added by the world itself before the wheels solve (so tyre friction can cancel
    // it within the same step); Bullet's own gravity stays zero.
    impl_->world.setGravity(btVector3(0, 0, 0));
    // Bullet then refreshes bounds only for objects that are awake. Static ones sleep, so a
    // collider that starts moving has to become kinematic (see syncFromTransforms).
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->world.getSolverInfo().m_numIterations = 10;
    // The raw pointer is enough, since the world that holds this callback is itself part of Impl.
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
    Engine* e = Engine::current();
    if (!e || !e->scene()) return nullptr;
    return e->scene()->system<PhysicsWorld>();
}

// --- Frames -------------------------------------------------------------------------------------

btTransform PhysicsWorld::Impl::objectFrame(const Object& o) const {
    // Carries no scale: Bullet transforms are rotation and position only, so scale goes into the
    // shapes and offsets instead.
    return btTransform(bt(o.rotation()), bt(o.position()));
}

btTransform PhysicsWorld::Impl::bodyFrame(const RigidBody::Handle& b) const {
    const Object& o = b.rb->object();
    // Bullet puts a body's origin at its centre of mass, so the frame is shifted there. An
    // unrotated object at (0, 1, 0) with scale 2 and centre of mass (0, -0.5, 0) gets its frame at
    // (0, 0, 0). writeBack does the reverse.
    return objectFrame(o) * btTransform(btQuaternion::getIdentity(), bt(b.com * o.lossyScale()));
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

// --- Shapes -------------------------------------------------------------------------------------

void PhysicsWorld::Impl::buildShape(Collider::Handle& h) {
    Collider& c = *h.c;
    const Vec3 s = glm::abs(c.object().lossyScale());
    // The triangle mesh shape refers to h.mesh without owning it, so the shape is released first.
    // On a failed build h.shape stays null, and the callers test for that.
    h.shape.reset();
    h.mesh.reset();
    h.offset = btTransform(btQuaternion::getIdentity(), bt(c.center * s));
    const float maxS = std::max(s.x, std::max(s.y, s.z));
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        h.shape = std::make_unique<btBoxShape>(bt(glm::abs(box->size) * s * 0.5f));
    } else if (auto* sph = dynamic_cast<SphereCollider*>(&c)) {
        // A sphere can't be stretched, so the largest axis scale applies: radius 0.5 at scale (1,
        // 3, 2) becomes 1.5.
        h.shape = std::make_unique<btSphereShape>(std::fabs(sph->radius) * maxS);
    } else if (auto* cap = dynamic_cast<CapsuleCollider*>(&c)) {
        const int axis = std::clamp(cap->direction, 0, 2);
        // The radius follows the larger scale of the two axes across the capsule, while the height
        // follows the scale along it.
        const float across = axis == 0   ? std::max(s.y, s.z)
                             : axis == 1 ? std::max(s.x, s.z)
                                         : std::max(s.x, s.y);
        const float r = std::fabs(cap->radius) * across;
        // height includes both round ends, but Bullet wants only the straight part between them.
        // Height 2 with radius 0.5 leaves 1; a height below twice the radius leaves 0, which is a
        // sphere.
        const float straight = std::max(0.0f, std::fabs(cap->height) * s[axis] - 2 * r);
        if (axis == 0)
            h.shape = std::make_unique<btCapsuleShapeX>(r, straight);
        else if (axis == 1)
            h.shape = std::make_unique<btCapsuleShape>(r, straight);
        else
            h.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
    } else if (auto* cyl = dynamic_cast<CylinderCollider*>(&c)) {
        const float r = std::fabs(cyl->radius) * std::max(s.x, s.z);
        h.shape =
            std::make_unique<btCylinderShape>(btVector3(r, std::fabs(cyl->height) * s.y * 0.5f, r));
    } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
        std::vector<Vec3> verts = mc->vertices;
        std::vector<int> tris = mc->triangles;
        if (verts.empty() && !primitiveMesh(mc->mesh, verts, tris)) {
            Log::info("MeshCollider on '" + c.object().path() + "': unknown mesh '" + mc->mesh +
                      "' (expected plane, quad, box or vertices with triangles)");
            return;
        }
        // The owner decides the kind of shape, so it must be set before buildShape runs, and a
        // change of owner needs the shape built again.
        if (h.owner) {
            // Bodies need convex shapes: the hull of the points.
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which then runs once for all points
            // instead of once for each.
            for (const Vec3& v : verts) hull->addPoint(bt(v * s), false);
            hull->recalcLocalAabb();
            h.shape = std::move(hull);
        } else {
            h.mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                const int a = tris[i], b = tris[i + 1], d = tris[i + 2];
                const int n = static_cast<int>(verts.size());
                // A triangle with an index outside the vertex list is dropped and the others are
                // still built.
                if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
                h.mesh->addTriangle(bt(verts[a] * s), bt(verts[b] * s), bt(verts[d] * s));
            }
            if (h.mesh->getNumTriangles() == 0) {
                Log::info("MeshCollider on '" + c.object().path() + "': no triangles");
                h.mesh.reset();
                return;
            }
            h.shape = std::make_unique<btBvhTriangleMeshShape>(h.mesh.get(), true);
        }
    } else if (auto* tc = dynamic_cast<TerrainCollider*>(&c)) {
        // At least 2 samples a side, because the spacing below divides by res - 1.
        const int res = std::clamp(tc->resolution, 2, TerrainCollider::kMaxResolution);
        // Samples missing from the component stay at height 0, and surplus ones are ignored.
        h.heights.assign(static_cast<size_t>(res) * res, 0.0f);
        for (size_t i = 0; i < h.heights.size() && i < tc->heights.size(); ++i)
            h.heights[i] = tc->heights[i] * tc->size.y;
        const auto [lo, hi] = std::minmax_element(h.heights.begin(), h.heights.end());
        const float minH = *lo, maxH = *hi;
        // Bullet reads the heights in place, so h.heights must stay allocated and keep its size
        // for as long as the shape lives.
        auto field = std::make_unique<btHeightfieldTerrainShape>(res, res, h.heights.data(), minH,
                                                                 maxH, 1, false);
        // res samples span res - 1 cells: 101 samples over 100 m are 1 m apart. The heights were
        // already scaled by size.y, so the vertical factor is 1.
        field->setLocalScaling(
            btVector3(tc->size.x / float(res - 1), 1.0f, tc->size.z / float(res - 1)));
        h.shape = std::move(field);
        // Bullet centres a height field on its bounds; the field starts at the object's origin.
        h.offset.setOrigin(h.offset.getOrigin() +
                           btVector3(tc->size.x * 0.5f, (minH + maxH) * 0.5f, tc->size.z * 0.5f));
    }
    if (h.shape) h.shape->setUserPointer(&h);
}

// --- Structure ----------------------------------------------------------------------------------

void PhysicsWorld::Impl::attachStandalone(Collider::Handle& h) {
    // Gives a collider its own Bullet object. This serves colliders without a body and triggers on
    // a body; for the latter the body must be built first, as its transform is used here.
    if (!h.shape) return;
    btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, h.shape.get());
    ci.m_friction = kFriction;
    h.object = std::make_unique<btRigidBody>(ci);
    btRigidBody& o = *h.object;
    o.setUserIndex(kObjCollider);
    o.setUserPointer(&h);
    int flags = o.getCollisionFlags();
    // With this flag Bullet still finds the contacts, which the trigger events need, but pushes
    // nothing apart. MaskedRay skips triggers by the same flag.
    if (h.c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const bool kinematic = h.owner || h.moved;
    // A mass of 0 made the object static. One that rides on a body or has been moved by code
    // becomes kinematic instead, so Bullet expects it to move.
    if (kinematic)
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(flags);
    if (h.owner && h.owner->body) {
        // A trigger doesn't collide with the body that carries it.
        o.setIgnoreCollisionCheck(h.owner->body.get(), true);
        // The place relative to the body is remembered, so syncFromTransforms can carry the
        // trigger along with it.
        h.rel = h.owner->body->getWorldTransform().inverse() * shapeWorld(h);
        o.setWorldTransform(h.owner->body->getWorldTransform() * h.rel);
    } else {
        o.setWorldTransform(shapeWorld(h));
    }
    // Bullet derives a kinematic object's velocity from the gap between these two transforms, so
    // they must start equal or the object would seem to shoot in from elsewhere.
    o.setInterpolationWorldTransform(o.getWorldTransform());
    h.lastPos = h.c->object().position();
    h.lastRot = h.c->object().rotation();
    if (kinematic) {
        o.setActivationState(DISABLE_DEACTIVATION);
        // Both sides' masks must agree before Bullet tests a pair. Kinematic objects meet every
        // group, while static ones skip each other.
        world.addRigidBody(&o, kGroupKinematic, kGroupDynamic | kGroupStatic | kGroupKinematic);
    } else {
        world.addRigidBody(&o, kGroupStatic, kGroupDynamic | kGroupKinematic);
    }
}

void PhysicsWorld::Impl::detachStandalone(Collider::Handle& h) {
    if (!h.object) return;
    // Bullet's world keeps a plain pointer to the object, so it must come out before it is
    // destroyed.
    world.removeRigidBody(h.object.get());
    h.object.reset();
}

// Brings a body's compound, mass and flags in line with its component and its colliders. An
// existing btRigidBody is kept and refitted, so constraints that point to it stay valid, and its
// velocities carry over.
void PhysicsWorld::Impl::rebuildBody(RigidBody::Handle& b) {
    RigidBody& rb = *b.rb;
    b.shapeDirty = false;
    // These copies record what the Bullet body was built from. syncFromTransforms compares mass,
    // isKinematic and freezeRotation with them to notice changes made straight to the fields.
    b.com = rb.centerOfMass;
    b.builtMass = rb.mass;
    b.builtKinematic = rb.isKinematic;
    b.builtFrozen = rb.freezeRotation;
    btVector3 linVel(0, 0, 0), angVel(0, 0, 0);
    if (b.body) {
        linVel = b.body->getLinearVelocity();
        angVel = b.body->getAngularVelocity();
    } else {
        // First build: take over velocities that were set before the Bullet body existed.
        linVel = bt(rb.pendingVelocity_);
        angVel = bt(rb.pendingAngular_);
    }
    const btTransform frame = bodyFrame(b);
    auto compound = std::make_unique<btCompoundShape>(false, 4);
    b.children.clear();
    // Children are recorded in step with the compound, because colliderOf uses Bullet's child
    // index on this list. Triggers stay out, since a compound child would collide as solid.
    for (auto& h : colliders)
        if (h->owner == &b && !h->c->isTrigger && h->shape) {
            h->rel = frame.inverse() * shapeWorld(*h);
            compound->addChildShape(h->rel, h->shape.get());
            b.children.push_back(h->c);
        }
    const bool kinematic = rb.isKinematic;
    // A kinematic body gets mass 0, so nothing can push it. The lower limit keeps the inverse mass
    // finite when the field is zero or negative.
    const float mass = kinematic ? 0.0f : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (compound->getNumChildShapes() > 0)
            compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of half a metre
        // Bullet takes zero inertia as infinite resistance to turning, so torques have no effect.
        if (rb.freezeRotation) inertia = btVector3(0, 0, 0);
    }
    // The collision group is fixed when a body is added, and it depends on isKinematic, so the
    // body leaves the world here and joins again below.
    if (b.inWorld) {
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    if (!b.body) {
        // No motion state is given: poses are copied by hand in syncFromTransforms and writeBack.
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
    // Frees the old compound, which is possible only now that the body points to the new one.
    b.compound = std::move(compound);
    // A mass of 0 makes Bullet mark the body static, so both flags are cleared and only the wanted
    // one is set again.
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    // Bodies never fall asleep, so a change of force or wheel torque needs no wake-up call.
    b.body->setActivationState(DISABLE_DEACTIVATION);
    b.body->setDamping(0, 0);  // drag is applied by the world (see integrateForces)
    b.body->setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->setLinearVelocity(kinematic ? btVector3(0, 0, 0) : linVel);
    b.body->setAngularVelocity(kinematic ? btVector3(0, 0, 0) : angVel);
    b.body->updateInertiaTensor();
    // Recording the current pose keeps the next sync from taking it for a move made by code.
    b.writtenPos = rb.object().position();
    b.writtenRot = rb.object().rotation();
    if (kinematic)
        world.addRigidBody(b.body.get(), kGroupKinematic,
                           kGroupDynamic | kGroupStatic | kGroupKinematic);
    else
        world.addRigidBody(b.body.get(), kGroupDynamic,
                           kGroupDynamic | kGroupStatic | kGroupKinematic);
    b.inWorld = true;
    // Triggers riding on this body keep their place relative to the new frame.
    for (auto& h : colliders)
        if (h->owner == &b && h->object)
            h->rel = b.body->getWorldTransform().inverse() * shapeWorld(*h);
}

// Takes a body out of Bullet but leaves its colliders and joints registered, so the next rebuild
// can give them a new place. The handle itself is freed by the caller.
void PhysicsWorld::Impl::removeBody(RigidBody::Handle& b) {
    for (auto& j : joints)
        if (j->a == &b || j->b == &b) {
            // The constraint refers to the body and must go before it. Clearing both ends and
            // marking the joint dirty makes rebuild set it up again.
            if (j->constraint) world.removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->a = j->b = nullptr;
            j->dirty = true;
        }
    if (b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
    RigidBody& rb = *b.rb;
    if (b.body) {
        // The velocities return to the pending fields, so velocity() still answers and a body that
        // is enabled again carries on at the same speed.
        rb.pendingVelocity_ = vec(b.body->getLinearVelocity());
        rb.pendingAngular_ = vec(b.body->getAngularVelocity());
    }
    for (auto& h : colliders)
        if (h->owner == &b) {
            // The trigger objects were placed relative to this body. With resolved cleared, each
            // collider looks for its next owner in rebuild.
            detachStandalone(*h);
            h->owner = nullptr;
            h->resolved = false;
        }
    structureDirty = true;
}

// The order matters: colliders need their owner before their shape, bodies need the shapes, riding
// triggers need the built bodies, joints need both bodies, and the vehicle numbers need the
// finished constraints.
void PhysicsWorld::Impl::rebuild() {
    structureDirty = false;
    for (auto& h : colliders) {
        if (h->resolved) continue;
        h->resolved = true;
        RigidBody::Handle* owner = liveBodyFor(*h->c);
        detachStandalone(*h);
        // The former owner's compound still points to the shape that buildShape is about to free,
        // so the former owner must be rebuilt in this same pass, just like the new one.
        if (h->owner) h->owner->shapeDirty = true;
        h->owner = owner;
        buildShape(*h);
        if (owner) owner->shapeDirty = true;
    }
    for (auto& b : bodies)
        if (b->shapeDirty) rebuildBody(*b);
    for (auto& h : colliders)
        if (!h->object && h->shape && (!h->owner || h->c->isTrigger)) attachStandalone(*h);
    for (auto& j : joints)
        if (j->dirty) buildJoint(*j);
    assignVehicles();
}

// Gives bodies linked by constraints a common vehicle number, the smallest seq among them. With
// joints 5-9 and 3-5 in that order, the first pass leaves 9 at 5 and brings 5 to 3, the second
// brings 9 to 3, and the third finds no change.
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
    m.detachStandalone(*h);
    RigidBody::Handle* owner = h->owner;
    c.handle_ = nullptr;
    // The shape goes with the handle, so the body's compound is rebuilt at once without it.
    std::unique_ptr<Collider::Handle> keep;
    for (auto it = m.colliders.begin(); it != m.colliders.end(); ++it)
        if (it->get() == h) {
            // Holding the handle outside the list keeps its shape alive, while rebuildBody, which
            // goes through the list, no longer finds it.
            keep = std::move(*it);
            m.colliders.erase(it);
            break;
        }
    // A trigger was never part of the compound, so its owner needs no rebuild. While the scene
    // unloads the rebuild is left out.
    if (owner && !c.isTrigger && !m.scene.unloading()) m.rebuildBody(*owner);
    keep.reset();
    // Comes last, so handlers already see the collider without a handle and the lists in order.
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
                                        : (b.isKinematic ? 0.0f : 1.0f / std::max(b.mass, 1e-6f));
}

// --- The step -----------------------------------------------------------------------------------

void PhysicsWorld::Impl::syncFromTransforms() {
    for (auto& b : bodies) {
        if (!b->inWorld) continue;
        const RigidBody& rb = *b->rb;
        // These are plain fields that scripts can write without telling the world, so they are
        // compared on every step.
        if (rb.mass != b->builtMass || rb.isKinematic != b->builtKinematic ||
            rb.freezeRotation != b->builtFrozen)
            rebuildBody(*b);
        btRigidBody& body = *b->body;
        const Object& o = b->rb->object();
        const Vec3 pos = o.position();
        const Quat rot = o.rotation();
        if (b->rb->isKinematic) {
            // A kinematic body's speed comes from how far its object moved since the last step:
            // 0.1 m in 0.02 s is 5 m/s.
            b->preVelocity = (pos - b->writtenPos) / dt;
            body.setWorldTransform(bodyFrame(*b));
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
            // The inverse inertia in world axes depends on the rotation, and integrateForces
            // multiplies torque by it.
            body.updateInertiaTensor();
            // Taken before forces and contacts act, so contact reports can give the speed of
            // approach.
            b->preVelocity = vec(body.getLinearVelocity());
        }
    }
    // Runs after the bodies, because riding triggers take over the transform and velocity their
    // owner was just given.
    for (auto& h : colliders) {
        if (!h->object) continue;
        btRigidBody& o = *h->object;
        if (h->owner) {
            if (h->owner->body) o.setWorldTransform(h->owner->body->getWorldTransform() * h->rel);
            h->velocity = h->owner->preVelocity;
            continue;
        }
        const Object& obj = h->c->object();
        const Vec3 pos = obj.position();
        const Quat rot = obj.rotation();
        if (samePose(pos, rot, h->lastPos, h->lastRot)) {
            h->velocity = Vec3(0.0f);
            if (h->moved) o.setWorldTransform(o.getWorldTransform());
            continue;
        }
        h->velocity = (pos - h->lastPos) / dt;
        h->lastPos = pos;
        h->lastRot = rot;
        if (!h->moved) {
            // First move by code: from now on it is kinematic, so it pushes bodies and collides
            // with statics too.
            h->moved = true;
            // Flags and group are chosen in attachStandalone, so the object is taken out and added
            // again with moved set. That call also places it at its new pose.
            detachStandalone(*h);
            attachStandalone(*h);
            continue;
        }
        o.setWorldTransform(shapeWorld(*h));
    }
}

// Turns the forces gathered since the last step into velocity changes: force and torque first,
// then gravity, then drag on the sum. It runs before prepareWheels, so the wheels start from
// velocities that already include gravity.
void PhysicsWorld::Impl::integrateForces() {
    for (auto& b : bodies) {
        if (!b->inWorld || b->rb->isKinematic) {
            // Forces on a kinematic body are dropped, or they would pile up and act all at once
            // when it turns dynamic.
            b->force = b->torque = Vec3(0.0f);
            continue;
        }
        btRigidBody& body = *b->body;
        const RigidBody& rb = *b->rb;
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        v += bt(b->force) * (body.getInvMass() * dt);
        w += body.getInvInertiaTensorWorld() * bt(b->torque) * dt;
        if (rb.useGravity) v += btVector3(0, -kGravity * dt, 0);
        // The limit at 0 keeps strong drag from reversing the motion: drag 60 with a step of 0.02
        // s would otherwise give a factor of -0.2.
        v *= std::max(0.0f, 1.0f - rb.drag * dt);
        w *= std::max(0.0f, 1.0f - rb.angularDrag * dt);
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        b->force = b->torque = Vec3(0.0f);
    }
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& b : bodies) {
        // A kinematic body is led by its object, so nothing is copied back.
        if (!b->inWorld || b->rb->isKinematic) continue;
        Object& o = b->rb->object();
        const btTransform& t = b->body->getWorldTransform();
        const Quat rot = quat(t.getRotation());
        o.setRotation(rot);
        // Undoes the shift made in bodyFrame to get from the centre of mass back to the object's
        // origin. A frame at (0, 0, 0) with scale 2 and centre of mass (0, -0.5, 0) puts an
        // unrotated object at (0, 1, 0).
        o.setPosition(vec(t.getOrigin()) - rot * (b->com * o.lossyScale()));
        // Read back from the object, not taken from Bullet, so that rounding inside the object's
        // transform doesn't look like a move in the next sync.
        b->writtenPos = o.position();
        b->writtenRot = o.rotation();
    }
}

// Advances the world by exactly dt. Callbacks come last, when poses are written back and Bullet is
// idle, so handlers see the new state and may add or remove components.
void PhysicsWorld::fixedStep(float dt) {
    Impl& m = *impl_;
    m.dt = dt;
    if (m.structureDirty) m.rebuild();
    m.syncFromTransforms();
    m.integrateForces();
    m.prepareWheels();
    // With 0 substeps Bullet takes one step of the given length and neither splits it nor saves up
    // time.
    m.world.stepSimulation(dt, 0, dt);
    m.finishWheels();
    m.writeBack();
    ++m.stepCount;
    m.collectAndDeliverEvents();
}

// --- Events -------------------------------------------------------------------------------------

namespace {

// All contact found between two colliders in one step, merged from however many manifolds Bullet
// used. a is the collider with the lower seq.
struct Seen {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool touching = false;
    const btCollisionObject* objA = nullptr;
    const btCollisionObject* objB = nullptr;
    std::vector<ContactPoint> points;  // as seen from a
};

enum class EventKind { Enter, Stay, Exit, Begin };

// One queued callback for a pair. forA and forB are filled only for Begin; the trigger kinds carry
// just the two colliders.
struct Event {
    EventKind kind;
    Collider* a;
    Collider* b;
    Contact forA, forB;
};

/// Calls fn on every live component of the collider's object and, when different, of its body's.
void sendTo(Scene& scene, Collider& self, const std::function<void(Component&)>& fn) {
    Object* first = &self.object();
    scene.forEachLive(*first, fn);
    // Asked after the first round of callbacks, so a body those handlers removed isn't called.
    if (RigidBody* rb = self.attachedRigidBody())
        if (&rb->object() != first && rb->handle()) scene.forEachLive(rb->object(), fn);
}

}  // namespace

void PhysicsWorld::Impl::collectAndDeliverEvents() {
    // Ordered by seq, so events go out in order of registration and don't depend on where objects
    // lie in memory.
    std::map<std::pair<uint64_t, uint64_t>, Seen> seen;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        const int np = pm->getNumContacts();
        if (np == 0) continue;
        const btCollisionObject* o0 = pm->getBody0();
        const btCollisionObject* o1 = pm->getBody1();
        for (int k = 0; k < np; ++k) {
            const btManifoldPoint& pt = pm->getContactPoint(k);
            Collider* c0 = colliderOf(o0, pt.m_index0);
            Collider* c1 = colliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->handle() || !c1->handle()) continue;
            // Parts of one body never report each other (a hitch zone on the truck's own box).
            if (c0->handle()->owner && c0->handle()->owner == c1->handle()->owner) continue;
            // Bullet may list a pair either way round. Colliders with seq 7 and 3 always end up
            // under the key (3, 7), so the pair is recognised from step to step.
            const bool swap = c0->handle()->seq > c1->handle()->seq;
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            Seen& s = seen[{a->handle()->seq, b->handle()->seq}];
            s.a = a;
            s.b = b;
            s.objA = swap ? o1 : o0;
            s.objB = swap ? o0 : o1;
            // Bullet also keeps points with a small gap. A gap of 0.01 m doesn't start a touch,
            // but a pair that already touches lasts while any point remains, so it doesn't flicker
            // at the edge.
            if (pt.getDistance() <= kTouchDistance) s.touching = true;
            ContactPoint cp;
            cp.point = vec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body 1 towards body 0.
            const Vec3 nrm = vec(pt.m_normalWorldOnB);
            // Turned so that it points from b towards a, whichever way Bullet had the pair.
            cp.normal = swap ? -nrm : nrm;
            cp.thisCollider = a;
            cp.otherCollider = b;
            s.points.push_back(cp);
        }
    }

    std::vector<Event> events;
    // Trigger pairs: enter on the first touching step, stay while the pair persists, exit after.
    for (auto& [key, s] : seen) {
        if (!s.a->isTrigger && !s.b->isTrigger) continue;
        // Known pairs are tested first, so a pair gets either Enter or Stay in a step, never both.
        if (triggerPairs.count(key))
            events.push_back({EventKind::Stay, s.a, s.b, {}, {}});
        else if (s.touching) {
            triggerPairs[key] = {s.a, s.b};
            events.push_back({EventKind::Enter, s.a, s.b, {}, {}});
        }
    }
    // The pointers of a vanished pair are still usable here, because deliverExitFor drops the
    // pairs of a collider as it is removed.
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (!seen.count(it->first)) {
            events.push_back({EventKind::Exit, it->second.a, it->second.b, {}, {}});
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    // Solid pairs: one begin per touch; the pair ends when Bullet drops its last point.
    for (auto it = contactPairs.begin(); it != contactPairs.end();)
        it = seen.count(it->first) ? std::next(it) : contactPairs.erase(it);
    for (auto& [key, s] : seen) {
        if (s.a->isTrigger || s.b->isTrigger || !s.touching || contactPairs.count(key)) continue;
        contactPairs[key] = {s.a, s.b};
        Event e{EventKind::Begin, s.a, s.b, {}, {}};
        // For each side this is the other's velocity minus its own: if a runs at 10 m/s along x
        // into a resting b, a is told -10 and b is told +10.
        const Vec3 va = linearVelocityOf(s.objA, true), vb = linearVelocityOf(s.objB, true);
        e.forA.collider = s.b;
        e.forA.rigidbody = s.b->handle()->owner ? s.b->handle()->owner->rb : nullptr;
        e.forA.relativeVelocity = vb - va;
        e.forB.collider = s.a;
        e.forB.rigidbody = s.a->handle()->owner ? s.a->handle()->owner->rb : nullptr;
        e.forB.relativeVelocity = va - vb;
        for (const ContactPoint& p : s.points) {
            e.forA.contacts.push_back(p);
            // b gets the same points from its own side, with the normal reversed and the colliders
            // exchanged.
            e.forB.contacts.push_back({p.point, -p.normal, s.b, s.a});
        }
        events.push_back(std::move(e));
    }

    // Handlers may disable or destroy colliders: each delivery checks both sides are still here.
    for (Event& e : events) {
        auto alive = [&] { return e.a->handle() && e.b->handle(); };
        if (!alive() && e.kind != EventKind::Exit) continue;
        Collider& a = *e.a;
        Collider& b = *e.b;
        switch (e.kind) {
            case EventKind::Enter:
                sendTo(scene, a, [&](Component& c) { c.onTriggerEnter(b); });
                // Checked again between the two sides, because a handler on a's side may have
                // removed either collider.
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerEnter(a); });
                break;
            case EventKind::Stay:
                sendTo(scene, a, [&](Component& c) { c.onTriggerStay(b); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerStay(a); });
                break;
            case EventKind::Exit:
                if (!alive()) break;  // already reported when the collider went
                sendTo(scene, a, [&](Component& c) { c.onTriggerExit(b); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onTriggerExit(a); });
                break;
            case EventKind::Begin:
                sendTo(scene, a, [&](Component& c) { c.onContactBegin(e.forA); });
                if (alive()) sendTo(scene, b, [&](Component& c) { c.onContactBegin(e.forB); });
                break;
        }
    }
}

// Called while a collider is being removed. It forgets the collider's pairs and tells the other
// side of each trigger pair that it has left.
void PhysicsWorld::Impl::deliverExitFor(Collider& gone) {
    std::vector<Collider*> others;
    // Only gathers and erases; the callbacks wait until the loops are over, as a handler that
    // removes another collider would change these maps in the middle of a loop.
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (it->second.a == &gone || it->second.b == &gone) {
            others.push_back(it->second.a == &gone ? it->second.b : it->second.a);
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = contactPairs.begin(); it != contactPairs.end();)
        it = (it->second.a == &gone || it->second.b == &gone) ? contactPairs.erase(it)
                                                              : std::next(it);
    if (scene.unloading()) return;
    // The side that stays hears that the other left; the one going gets nothing more.
    for (Collider* other : others)
        if (other->handle()) sendTo(scene, *other, [&](Component& c) { c.onTriggerExit(gone); });
}

// --- Queries ------------------------------------------------------------------------------------

namespace {

// Finds the closest hit that is neither a trigger nor on a layer outside the mask, and keeps the
// collider it belongs to.
struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
    MaskedRay(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& m,
              uint32_t mask)
        : ClosestRayResultCallback(from, to), world(m), layerMask(mask) {}
    const PhysicsWorld::Impl& world;
    uint32_t layerMask;
    Collider* hitCollider = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound Bullet puts the child's index in this field. For a lone mesh it is a
        // triangle number, which colliderOf ignores because the object itself names the collider.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.colliderOf(r.m_collisionObject, child);
        // Returning the closest fraction so far without recording anything makes the ray pass
        // through, so a collider behind this one can still be found.
        if (!c) return m_closestHitFraction;
        // The limit keeps the shift within 32 bits: layer 3 tests the bit worth 8, and layer 40
        // counts as 31.
        const int layer = std::clamp(c->object().layer, 0, 31);
        if (!(layerMask & (1u << layer))) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask) {
    hit = RaycastHit{};
    Impl& m = *impl_;
    // Brings in colliders added or changed since the last step. Objects that merely moved aren't
    // updated here; that waits for syncFromTransforms.
    if (m.structureDirty) m.rebuild();
    const float len = glm::length(dir);
    // A zero direction can't be normalised. Writing the distance test this way round also turns
    // away NaN.
    if (len <= 0 || !(maxDistance > 0)) return false;
    const Vec3 d = dir / len;
    // An infinite reach times a zero component of the direction would be NaN, so it is replaced by
    // a long finite one.
    const float reach = std::isinf(maxDistance) ? 1e5f : maxDistance;
    const btVector3 from = bt(origin), to = bt(origin + d * reach);
    MaskedRay cb(from, to, m, layerMask);
    // Bullet's default convex ray cast is centimetres off on large boxes; the GJK cast is exact.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m.world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    hit.point = vec(cb.m_hitPointWorld);
    hit.normal = glm::normalize(vec(cb.m_hitNormalWorld));
    // d has length 1, so the fraction of the ray times its reach is in metres: 0.25 of a 100 m ray
    // is 25 m.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hitCollider;
    return true;
}

bool Physics::raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask) {
    // With no engine, no scene or no physics world yet, the answer is a cleared hit and false; a
    // query doesn't create a world.
    if (PhysicsWorld* w = PhysicsWorld::current())
        return w->raycast(origin, dir, maxDistance, hit, layerMask);
    hit = RaycastHit{};
    return false;
}

Vec3 Physics::gravity() {
    return Vec3(0, -PhysicsWorld::kGravity, 0);
}

}  // namespace pf
