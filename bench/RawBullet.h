/*
 * Builds a self-contained Bullet simulation from a scene's active components, so that its step can
 * be timed on its own. The constructor gathers colliders, bodies, joints and wheels, then makes
 * Bullet objects in order of dependence: bodies, loose colliders and triggers, joints, wheels.
 * Maps keyed by scene components lead to what was made for them, and drive, speed and reset look
 * their arguments up there and tolerate unknown ones. A caller sets wheel forces with drive, then
 * calls step, which moves kinematic bodies and triggers before running Bullet. reset returns
 * chosen bodies to the poses recorded while building.
 */
#pragma once
// The physics of a scene as a game written straight on Bullet would have it, for physics_step's
// floor: the same shapes, bodies and joints in a plain btDiscreteDynamicsWorld, each chassis with
// physics wheels on Bullet's own btRaycastVehicle (one per chassis, its wheels where the scene's
// are). Built once from the scene's components; after that it reads nothing of the scene except
// the poses of kinematic bodies, which code moves (as a game moves them for Bullet).
//
// Like for like with the engine's world: 10 solver iterations, gravity 9.81, friction 0.6, AABBs
// of resting bodies not refreshed every step, dynamic bodies never put to sleep, kinematic bodies
// tested against statics (the engine needs that for traffic meeting stop markers), and wheel rays
// that skip their own vehicle (truck and hitched trailer) and triggers. Bullet's defaults
// otherwise: its own ray test, its own vehicle solve.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace rawbullet {

inline btVector3 bt(const pf::Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
// Bullet's constructor takes w last, so the parts are passed by name instead of relying on the
// source type's own order.
inline btQuaternion bt(const pf::Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

// Collision groups as the engine's world has them: statics never meet statics.
enum : int { kDynamic = 1, kStatic = 2, kKinematic = 4 };

// Owns every Bullet object it makes. Scene components serve mostly as map keys compared by
// address, but step dereferences the kinematic RigidBody pointers, so those components must
// outlive the last call to step.
class World {
  public:
    explicit World(pf::Scene& scene) {
        world_.setGravity(btVector3(0, -pf::PhysicsWorld::kGravity, 0));
        world_.getSolverInfo().m_numIterations = 10;
        world_.setForceUpdateAllAabbs(false);
        std::vector<pf::Collider*> colliders;
        std::vector<pf::RigidBody*> bodies;
        std::vector<pf::Joint*> joints;
        std::vector<pf::PhysicsWheel*> wheels;
        for (const auto& o : scene.objects()) {
            if (!o->active()) continue;
            for (const auto& c : o->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* col = dynamic_cast<pf::Collider*>(c.get())) colliders.push_back(col);
                if (auto* rb = dynamic_cast<pf::RigidBody*>(c.get())) bodies.push_back(rb);
                if (auto* j = dynamic_cast<pf::Joint*>(c.get())) joints.push_back(j);
                if (auto* w = dynamic_cast<pf::PhysicsWheel*>(c.get())) wheels.push_back(w);
            }
        }
        // Bodies come first because a trigger riding on a body, a joint and a wheel all look up
        // their Bullet body in bodyOf_, which addBody fills.
        for (pf::RigidBody* rb : bodies) addBody(*rb, colliders);
        // A solid collider on a body is already a child of that body's compound. What remains is
        // scenery without a body, and triggers, which addBody leaves out of the compound.
        for (pf::Collider* c : colliders)
            if (!c->attachedRigidBody() || c->isTrigger) addStandalone(*c);
        // Joints go before wheels: addJoint records joined pairs in joined_, and addWheel reads
        // them to decide which bodies a wheel's ray must skip.
        for (pf::Joint* j : joints) addJoint(*j);
        // All wheels are counted before the first is added, since the spring stiffness of each
        // depends on how many share its chassis.
        for (pf::PhysicsWheel* w : wheels)
            if (pf::RigidBody* rb = chassisOf(*w)) ++wheelsOn_[rb];
        for (pf::PhysicsWheel* w : wheels) addWheel(*w);
    }

    // Members are destroyed in reverse order of declaration, so the bodies, constraints and
    // vehicles would go while world_ still pointed at them. They are taken out here first, users
    // before the bodies they refer to.
    ~World() {
        for (auto& v : vehicles_) world_.removeVehicle(v->vehicle.get());
        for (auto& c : constraints_) world_.removeConstraint(c.get());
        for (auto& b : objects_) world_.removeRigidBody(b.get());
    }

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Scripts' part of a step: kinematic bodies take their objects' poses, triggers ride on
    /// their bodies. Then one Bullet step of dt.
    void step(float dt) {
        // With no motion state, the pose is written straight into the body. Bullet then derives
        // the kinematic body's velocity from the change of pose over dt, which is what contacts
        // with it feel.
        for (auto& k : kinematic_) k.body->setWorldTransform(frameOf(*k.rb));
        // This follows the kinematic loop because a trigger may ride on a kinematic body and must
        // see its new pose. On a dynamic body it takes the pose from before this step.
        for (auto& r : riders_) r.object->setWorldTransform(r.body->getWorldTransform() * r.rel);
        // Zero substeps selects Bullet's variable mode: one step of exactly dt, with no time
        // carried over and no interpolation. A dt of zero steps nothing.
        world_.stepSimulation(dt, 0, dt);
    }

    /// The wheel's drive as the engine's motor torque (N*m) and steer angle (degrees).
    void drive(const pf::PhysicsWheel& w, float motorTorque, float steerDegrees) {
        // Wheels for which no dynamic chassis was found have no entry and are ignored. Force and
        // steering persist in Bullet until the next call for the same wheel.
        auto it = wheelOf_.find(&w);
        if (it == wheelOf_.end()) return;
        btRaycastVehicle& v = *it->second.first;
        const int i = it->second.second;
        // Bullet wants a force at the contact, so torque is divided by radius: 500 N*m on a 0.5 m
        // wheel gives 1000 N. The floor on the radius matches addWheel's and avoids division by
        // zero.
        v.applyEngineForce(motorTorque / std::max(w.radius, 1e-3f), i);
        v.setSteeringValue(btScalar(steerDegrees * SIMD_PI / 180), i);
    }

    /// Speed of the body made for `rb`, m/s.
    float speed(const pf::RigidBody& rb) const {
        auto it = bodyOf_.find(&rb);
        return it == bodyOf_.end() ? 0.0f : it->second->getLinearVelocity().length();
    }

    /// The bodies made for `which` back where they were built, moving straight ahead (their +z)
    /// at `speed`; suspensions at rest length.
    void reset(const std::vector<pf::RigidBody*>& which, float speed) {
        for (pf::RigidBody* rb : which) {
            auto it = starts_.find(rb);
            // starts_ holds dynamic bodies alone, so kinematic ones and bodies this world never
            // made are skipped. addBody fills bodyOf_ along with starts_, so the lookup below
            // cannot fail.
            if (it == starts_.end()) continue;
            btRigidBody* body = bodyOf_.at(rb);
            const btTransform& start = it->second;
            body->setWorldTransform(start);
            // The interpolation pose is a separate copy inside Bullet; left alone it would still
            // hold the place the body was moved from.
            body->setInterpolationWorldTransform(start);
            body->setLinearVelocity(start.getBasis().getColumn(2) * speed);
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->clearForces();
            // Bodies without wheels have no vehicle. The engine force and steering last set
            // through drive are not cleared here.
            if (auto v = vehicleOf_.find(body); v != vehicleOf_.end()) {
                v->second->vehicle->resetSuspension();
                for (int i = 0; i < v->second->vehicle->getNumWheels(); ++i)
                    v->second->vehicle->getWheelInfo(i).m_deltaRotation = 0;
            }
        }
    }

    int bodyCount() const { return static_cast<int>(objects_.size()); }

  private:
    // Bullet places a body's origin at its centre of mass, so a body's frame is the object's
    // rotation at that point, not at the object's own position.
    static btTransform frameOf(const pf::RigidBody& rb) {
        return btTransform(bt(rb.object().rotation()), bt(rb.worldCenterOfMass()));
    }
    // The transform carries no scale, as Bullet's is rigid. Scale goes into the centre here and
    // into the dimensions in shapeOf: a centre 1 m along z on an object scaled by 2 lands 2 m
    // along it.
    static btTransform shapeWorld(const pf::Collider& c) {
        const pf::Object& o = c.object();
        const pf::Vec3 s = glm::abs(o.worldScale());
        return btTransform(bt(o.rotation()), bt(o.position())) *
               btTransform(btQuaternion::getIdentity(), bt(c.center * s));
    }

    /// The collider's shape at its object's scale; mesh colliders on a body as their hull.
    btCollisionShape* shapeOf(const pf::Collider& c, bool onBody, btTransform& offset) {
        // The returned shape belongs to shapes_, and null means there is nothing to collide with.
        // offset stays identity except for terrain, whose Bullet origin differs from the
        // collider's. Taking absolute scale keeps mirrored objects from yielding negative sizes.
        const pf::Vec3 s = glm::abs(c.object().worldScale());
        const float maxS = std::max(s.x, std::max(s.y, s.z));
        offset = btTransform::getIdentity();
        std::unique_ptr<btCollisionShape> shape;
        if (auto* box = dynamic_cast<const pf::BoxCollider*>(&c)) {
            // Bullet takes half extents: size 2 at scale 3 gives 3 on that axis.
            shape = std::make_unique<btBoxShape>(bt(glm::abs(box->size) * s * 0.5f));
        } else if (auto* sph = dynamic_cast<const pf::SphereCollider*>(&c)) {
            shape = std::make_unique<btSphereShape>(std::fabs(sph->radius) * maxS);
        } else if (auto* cap = dynamic_cast<const pf::CapsuleCollider*>(&c)) {
            const int axis = std::clamp(cap->direction, 0, 2);
            const float r = std::fabs(cap->radius) * maxS;
            // Bullet's capsule length leaves out the round caps: height 2 with radius 0.5 leaves a
            // straight part of 1. A height below the diameter is clamped to 0, which makes a
            // sphere.
            const float straight = std::max(0.0f, std::fabs(cap->height) * s[axis] - 2 * r);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 1)
                shape = std::make_unique<btCapsuleShape>(r, straight);
            else
                shape = std::make_unique<btCapsuleShapeZ>(r, straight);
        } else if (auto* cyl = dynamic_cast<const pf::CylinderCollider*>(&c)) {
            const float r = std::fabs(cyl->radius) * std::max(s.x, s.z);
            shape = std::make_unique<btCylinderShape>(
                btVector3(r, std::fabs(cyl->height) * s.y * 0.5f, r));
        } else if (auto* mc = dynamic_cast<const pf::MeshCollider*>(&c)) {
            std::vector<pf::Vec3> v = mc->vertices;
            std::vector<int> t = mc->triangles;
            // A collider without vertices of its own falls back to the primitive named by its
            // mesh; if primitiveMesh does not supply one, no shape is made.
            if (v.empty() && !pf::PhysicsWorld::primitiveMesh(mc->mesh, v, t)) return nullptr;
            if (onBody) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounding box update for each point; the single
                // recalculation after the loop does it once for the whole hull.
                for (const pf::Vec3& p : v) hull->addPoint(bt(p * s), false);
                hull->recalcLocalAabb();
                shape = std::move(hull);
            } else {
                auto mesh = std::make_unique<btTriangleMesh>();
                const int n = static_cast<int>(v.size());
                // Indices are read in threes and a leftover one or two are ignored. Triangles with
                // an index outside the vertex list are dropped, so no vertex is read out of
                // bounds.
                for (size_t i = 0; i + 2 < t.size(); i += 3)
                    if (t[i] >= 0 && t[i + 1] >= 0 && t[i + 2] >= 0 && t[i] < n && t[i + 1] < n &&
                        t[i + 2] < n)
                        mesh->addTriangle(bt(v[t[i]] * s), bt(v[t[i + 1]] * s),
                                          bt(v[t[i + 2]] * s));
                if (mesh->getNumTriangles() == 0) return nullptr;
                shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                // The shape keeps a pointer to the triangle data without owning it, so meshes_
                // holds the data for as long as the world lives.
                meshes_.push_back(std::move(mesh));
            }
        } else if (auto* tc = dynamic_cast<const pf::TerrainCollider*>(&c)) {
            // At least 2 samples a side, because the spacing below divides by res - 1.
            const int res = std::clamp(tc->resolution, 2, pf::TerrainCollider::kMaxResolution);
            // Bullet reads the samples from this buffer without copying them. Growing heights_
            // moves the inner vectors but leaves their buffers in place, so the pointer stays
            // good. Samples missing from the collider remain 0.
            auto& h = heights_.emplace_back(static_cast<size_t>(res) * res, 0.0f);
            for (size_t i = 0; i < h.size() && i < tc->heights.size(); ++i)
                h[i] = tc->heights[i] * tc->size.y;
            const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
            auto field =
                std::make_unique<btHeightfieldTerrainShape>(res, res, h.data(), *lo, *hi, 1, false);
            field->setLocalScaling(
                btVector3(tc->size.x / float(res - 1), 1.0f, tc->size.z / float(res - 1)));
            // Bullet centres a heightfield on its grid and on the middle of its height range,
            // while the collider starts at its corner. A 100 by 100 m terrain with heights from 0
            // to 8 is therefore shifted by (50, 4, 50).
            offset.setOrigin(btVector3(tc->size.x * 0.5f, (*lo + *hi) * 0.5f, tc->size.z * 0.5f));
            shape = std::move(field);
        }
        if (!shape) return nullptr;
        shapes_.push_back(std::move(shape));
        return shapes_.back().get();
    }

    btRigidBody& put(std::unique_ptr<btRigidBody> b, int group, int mask) {
        world_.addRigidBody(b.get(), group, mask);
        objects_.push_back(std::move(b));
        return *objects_.back();
    }

    void addBody(pf::RigidBody& rb, const std::vector<pf::Collider*>& colliders) {
        const btTransform frame = frameOf(rb);
        auto compound = std::make_unique<btCompoundShape>(false, 4);
        for (pf::Collider* c : colliders) {
            // Children are placed relative to the centre of mass frame, so the world pose of each
            // shape is taken back through the inverse of the body's.
            if (c->attachedRigidBody() != &rb || c->isTrigger) continue;
            btTransform offset;
            if (btCollisionShape* s = shapeOf(*c, true, offset))
                compound->addChildShape(frame.inverse() * shapeWorld(*c) * offset, s);
        }
        // Bullet reads zero mass as immovable, which suits kinematic bodies; the tiny floor keeps
        // a dynamic body with no mass from turning static.
        const float mass = rb.kinematic ? 0.0f : std::max(rb.mass, 1e-6f);
        btVector3 inertia(0, 0, 0);
        // Zero inertia gives zero inverse inertia, so contacts cannot turn a body with frozen
        // rotation. A dynamic body without shapes has no extent to compute from and gets a tenth
        // of its mass on each axis, such as 1 for 10 kg.
        if (!rb.kinematic && !rb.freezeRotation) {
            if (compound->getNumChildShapes() > 0)
                compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, compound.get(), inertia);
        ci.m_friction = 0.6f;
        ci.m_startWorldTransform = frame;
        // The engine's drag (1 - rate * dt a step) as Bullet's ((1 - d) ^ dt a step).
        auto drag = [](float rate) {
            const float dt = 0.02f;
            return 1.0f - std::pow(std::max(0.0f, 1.0f - rate * dt), 1.0f / dt);
        };
        // For a rate of 0.5, a 0.02 s step keeps 0.99 of the velocity; over 50 steps that is about
        // 0.605, so Bullet's damping becomes about 0.395.
        ci.m_linearDamping = drag(rb.linearDamping);
        ci.m_angularDamping = drag(rb.angularDamping);
        auto body = std::make_unique<btRigidBody>(ci);
        shapes_.push_back(std::move(compound));
        // Must precede put: a zero-mass body carries Bullet's static flag and would be put to
        // sleep on being added, after which its bounding box would no longer follow its pose.
        body->setActivationState(DISABLE_DEACTIVATION);
        if (rb.freezeRotation) body->setAngularFactor(0);
        btRigidBody* b = body.get();
        if (rb.kinematic) {
            b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            put(std::move(body), kKinematic, kDynamic | kStatic | kKinematic);
            kinematic_.push_back({&rb, b});
        } else {
            // Adding a body gives it the world's gravity unless this flag is set, so the flag has
            // to be there before put.
            if (!rb.gravity) b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            put(std::move(body), kDynamic, kDynamic | kStatic | kKinematic);
            if (!rb.gravity) b->setGravity(btVector3(0, 0, 0));
            starts_[&rb] = frame;
        }
        bodyOf_[&rb] = b;
    }

    void addStandalone(pf::Collider& c) {
        btTransform offset;
        btCollisionShape* s = shapeOf(c, false, offset);
        if (!s) return;
        btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, s);
        ci.m_friction = 0.6f;
        ci.m_startWorldTransform = shapeWorld(c) * offset;
        auto o = std::make_unique<btRigidBody>(ci);
        btRigidBody* raw = o.get();
        pf::RigidBody* rb = c.attachedRigidBody();
        int flags = o->getCollisionFlags();
        if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (rb) {
            // A trigger riding on a body: a kinematic object set to the body's pose each step.
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) |
                    btCollisionObject::CF_KINEMATIC_OBJECT;
            o->setCollisionFlags(flags);
            o->setActivationState(DISABLE_DEACTIVATION);
            btRigidBody* body = bodyOf_.count(rb) ? bodyOf_[rb] : nullptr;
            if (body) {
                // The trigger usually overlaps its own carrier, so that pair is left out of
                // collision.
                o->setIgnoreCollisionCheck(body, true);
                riders_.push_back(
                    {raw, body, body->getWorldTransform().inverse() * raw->getWorldTransform()});
            }
            put(std::move(o), kKinematic, kDynamic | kStatic | kKinematic);
        } else {
            o->setCollisionFlags(flags);
            put(std::move(o), kStatic, kDynamic | kKinematic);
        }
    }

    void addJoint(pf::Joint& j) {
        auto* own = j.object().getComponent<pf::RigidBody>();
        if (!own || !bodyOf_.count(own)) return;
        btRigidBody* a = bodyOf_[own];
        btRigidBody* b = j.connectedBody && bodyOf_.count(j.connectedBody.get())
                             ? bodyOf_[j.connectedBody.get()]
                             : nullptr;
        const pf::Object& o = j.object();
        // The joint's frame has its object's axes and sits at the anchor in world space.
        // Expressing it in each body's frame makes the pose at build time the joint's zero
        // position.
        const btTransform anchor(bt(o.rotation()), bt(o.transformPoint(j.anchor)));
        const btTransform frameA = a->getWorldTransform().inverse() * anchor;
        // A constrained axis in the middle of the solver's Euler order, as the engine puts it.
        RotateOrder order = RO_YZX;
        // Y is tested first: if constrained, it takes the middle slot whatever X and Z are. X gets
        // it when it alone is constrained; a constrained Z, or three free axes, keep the default.
        if (j.angularYMotion != pf::JointMotion::Free)
            order = RO_XYZ;
        else if (j.angularZMotion == pf::JointMotion::Free &&
                 j.angularXMotion != pf::JointMotion::Free)
            order = RO_YXZ;
        std::unique_ptr<btGeneric6DofSpring2Constraint> c;
        if (b) {
            c = std::make_unique<btGeneric6DofSpring2Constraint>(
                *a, *b, frameA, b->getWorldTransform().inverse() * anchor, order);
        } else {
            c = std::make_unique<btGeneric6DofSpring2Constraint>(*a, frameA, order);
            // The one-body form treats the given body as Bullet's B and a fixed world body as A,
            // so the world anchor goes first and the body's own frame second.
            c->setFrames(anchor, frameA);
        }
        const pf::JointMotion m[6] = {j.xMotion,        j.yMotion,        j.zMotion,
                                      j.angularXMotion, j.angularYMotion, j.angularZMotion};
        // Axes 0 to 2 are linear and 3 to 5 angular. Equal limits lock an axis and a lower limit
        // above the upper one frees it, hence 1 and -1. An angular limit of 45 degrees becomes
        // about 0.785 radians either way.
        for (int axis = 0; axis < 6; ++axis) {
            const float range =
                axis < 3 ? std::fabs(j.linearLimit) : glm::radians(std::fabs(j.angularLimit));
            if (m[axis] == pf::JointMotion::Locked)
                c->setLimit(axis, 0, 0);
            else if (m[axis] == pf::JointMotion::Limited)
                c->setLimit(axis, -range, range);
            else
                c->setLimit(axis, 1, -1);
        }
        // True turns off collision between the two joined bodies, which may overlap around the
        // joint.
        world_.addConstraint(c.get(), true);
        constraints_.push_back(std::move(c));
        if (b) joined_.push_back({a, b});
    }

    /// The wheel's ray meets the nearest solid that is not part of its own vehicle.
    struct Raycaster : btVehicleRaycaster {
        btDiscreteDynamicsWorld* world = nullptr;
        std::vector<const btCollisionObject*> own;
        struct Ray : btCollisionWorld::ClosestRayResultCallback {
            using ClosestRayResultCallback::ClosestRayResultCallback;
            const std::vector<const btCollisionObject*>* own = nullptr;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)
                    return false;
                if (std::find(own->begin(), own->end(), o) != own->end()) return false;
                // The base test compares groups. A ray's default group bit equals kDynamic, which
                // every mask passed to put contains, so wheels can meet all three groups; a mask
                // without it would hide an object from them.
                return ClosestRayResultCallback::needsCollision(proxy);
            }
        };
        void* castRay(const btVector3& from, const btVector3& to,
                      btVehicleRaycasterResult& result) override {
            Ray ray(from, to);
            ray.own = &own;
            world->rayTest(from, to, ray);
            if (!ray.hasHit()) return nullptr;
            result.m_hitPointInWorld = ray.m_hitPointWorld;
            result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
            result.m_distFraction = ray.m_closestHitFraction;
            return const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
        }
    };

    struct Vehicle {
        std::unique_ptr<Raycaster> raycaster;
        std::unique_ptr<btRaycastVehicle> vehicle;
    };

    // Starts at the wheel's own object and climbs. Kinematic bodies are passed over and the search
    // goes on, so a wheel with none but kinematic bodies above it gets no chassis.
    static pf::RigidBody* chassisOf(const pf::PhysicsWheel& w) {
        for (const pf::Object* o = &w.object(); o; o = o->parent())
            if (auto* b = o->getComponent<pf::RigidBody>(); b && !b->kinematic) return b;
        return nullptr;
    }

    void addWheel(pf::PhysicsWheel& w) {
        pf::RigidBody* rb = chassisOf(w);
        if (!rb || !bodyOf_.count(rb)) return;
        btRigidBody* chassis = bodyOf_[rb];
        // A reference to the map's slot, null for the chassis's first wheel. Assigning v below
        // fills the slot, so later wheels join the same vehicle.
        Vehicle*& v = vehicleOf_[chassis];
        const int wheelsOnChassis = std::max(wheelsOn_[rb], 1);
        const float travel = std::max(w.suspensionDistance, 0.0f);
        btRaycastVehicle::btVehicleTuning tuning;
        // Springs that hold the chassis at half travel, damped well below critical.
        tuning.m_suspensionStiffness =
            pf::PhysicsWorld::kGravity / (wheelsOnChassis * 0.5f * std::max(travel, 0.05f));
        // Bullet multiplies spring and damper by the chassis mass, so the stiffness needs no mass.
        // With 4 wheels and 0.2 m of travel it is 9.81 / 0.4, about 24.5, and 0.1 m of compression
        // on all four carries the weight; damping comes to about 2.97.
        tuning.m_suspensionCompression = 0.3f * 2 * std::sqrt(tuning.m_suspensionStiffness);
        tuning.m_suspensionDamping = tuning.m_suspensionCompression;
        tuning.m_maxSuspensionTravelCm = travel * 100;
        // Bullet's default cap of 6000 N would be too low for heavy chassis: 10 tonnes on four
        // wheels already needs 24,525 N each.
        tuning.m_maxSuspensionForce = 1e7f;
        tuning.m_frictionSlip = 1.0f;
        if (!v) {
            auto made = std::make_unique<Vehicle>();
            made->raycaster = std::make_unique<Raycaster>();
            made->raycaster->world = &world_;
            made->vehicle =
                std::make_unique<btRaycastVehicle>(tuning, chassis, made->raycaster.get());
            // Right is x, up is y and forward is z, in keeping with reset, which launches bodies
            // along their +z.
            made->vehicle->setCoordinateSystem(0, 1, 2);
            world_.addVehicle(made->vehicle.get());
            v = made.get();
            vehicles_.push_back(std::move(made));
        }
        // The ray skips every body of the vehicle: the chassis and what joints join to it.
        auto& own = v->raycaster->own;
        own.push_back(chassis);
        // Joints are looked up from both ends, so a truck's wheels skip the trailer and the
        // trailer's wheels skip the truck. Bodies further along a chain of joints are not
        // included.
        for (auto& [a, b] : joined_) {
            if (a == chassis) own.push_back(b);
            if (b == chassis) own.push_back(a);
        }
        const btTransform toChassis = chassis->getWorldTransform().inverse();
        const pf::Object& o = w.object();
        // The wheel's mount goes into chassis space as a point, while the two directions use the
        // rotation alone. Bullet casts along down for rest length plus radius: 0.2 m of travel and
        // a 0.5 m wheel reach 0.7 m.
        const btVector3 at = toChassis * bt(o.transformPoint(w.center));
        const btVector3 down = toChassis.getBasis() * bt(-o.up());
        const btVector3 axle = toChassis.getBasis() * bt(-o.right());
        btWheelInfo& info = v->vehicle->addWheel(at, down, axle, travel, std::max(w.radius, 1e-3f),
                                                 tuning, w.object().localPosition.z > 0);
        info.m_rollInfluence = 0.1f;
        // The index is stored rather than the wheel's address, since adding further wheels can
        // move Bullet's wheel array.
        wheelOf_[&w] = {v->vehicle.get(), v->vehicle->getNumWheels() - 1};
    }

    // world_ is built from pointers to the four members above it, so they must be declared first
    // and thereby outlive it.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};

    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::vector<float>> heights_;
    std::vector<std::unique_ptr<btRigidBody>> objects_;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> constraints_;
    std::vector<std::unique_ptr<Vehicle>> vehicles_;
    std::map<const pf::RigidBody*, btRigidBody*> bodyOf_;
    std::map<const pf::RigidBody*, int> wheelsOn_;
    std::map<btRigidBody*, Vehicle*> vehicleOf_;
    std::map<const pf::PhysicsWheel*, std::pair<btRaycastVehicle*, int>> wheelOf_;
    std::vector<std::pair<btRigidBody*, btRigidBody*>> joined_;
    struct Kinematic {
        pf::RigidBody* rb;
        btRigidBody* body;
    };
    std::vector<Kinematic> kinematic_;
    struct Rider {
        btRigidBody* object;
        btRigidBody* body;
        btTransform rel;
    };
    std::vector<Rider> riders_;
    std::map<const pf::RigidBody*, btTransform> starts_;
};

}  // namespace rawbullet
