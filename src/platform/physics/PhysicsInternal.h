#pragma once
// Bullet-side state of the physics world. Included only by the physics sources of the engine layer.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"

namespace pf {

inline btVector3 bt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 vec(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion bt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat quat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// Broadphase groups: statics never test against statics, nor kinematic bodies against each
// other (neither pushes the other, and a hundred traffic cars close behind each other were most of
// a frame's narrowphase). Colliders moved by code and triggers riding on bodies are kinematic too,
// but meet everything: a hitch zone on one body finds its partner on another, kinematic or not.
enum : int { kGroupDynamic = 1, kGroupStatic = 2, kGroupKinematic = 4, kGroupKinematicBody = 8 };
constexpr int kMaskAll = kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupKinematicBody;
// What a Bullet object's user index says its user pointer is.
enum : int { kObjBody = 1, kObjCollider = 2 };

struct RigidBody::Handle {
    RigidBody* rb = nullptr;
    uint64_t seq = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // solid colliders, in compound child order; null when gone
    bool shapeDirty = true;
    Vec3 com{0.0f};  // centre of mass in use, local to the object
    Vec3 writtenPos{0.0f};
    Quat writtenRot{1, 0, 0, 0};
    Vec3 force{0.0f}, torque{0.0f};  // accumulated until the next step
    Vec3 preVelocity{0.0f};          // at the start of the step, for contact reports
    int vehicle = 0;  // bodies joined by joints share a number (wheel rays skip them)
    bool inWorld = false;
    // The designer fields the Bullet body was built from; a script changing one rebuilds it.
    float builtMass = 0;
    bool builtKinematic = false, builtFrozen = false;
};

struct Collider::Handle {
    Collider* c = nullptr;
    uint64_t seq = 0;
    RigidBody::Handle* owner = nullptr;  // body it belongs to (solid child or attached trigger)
    bool resolved = false;               // owner worked out since the last structural change
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<float> heights;
    btTransform offset = btTransform::getIdentity();  // shape inside its object's scaled frame
    // Standalone Bullet object: body-less colliders, and triggers (also when on a body).
    std::unique_ptr<btRigidBody> object;
    bool moved = false;  // has been moved by code: kinematic from then on
    Vec3 lastPos{0.0f};
    Quat lastRot{1, 0, 0, 0};
    Vec3 velocity{0.0f};                           // of the last move
    btTransform rel = btTransform::getIdentity();  // relative to the owner's body frame
    /// The local transforms of the object and its parents when the pose was last read: while
    /// they stay the same the pose does too, and the step need not work it out again.
    struct LocalPose {
        const Object* object = nullptr;
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1.0f};
    };
    std::vector<LocalPose> chain;
    /// True when the object or a parent moved (or was re-parented) since the last call.
    bool chainMoved(const Object& o);
};

struct PairState {
    Collider* a = nullptr;  // lower sequence number
    Collider* b = nullptr;
};

/// Bullet's world with a say after its constraint solve: the wheels take another few passes
/// there, so that what joints and contacts did to the bodies is met by tyre grip before the
/// positions move (a parked trailer on its joint does not creep). Kinematic bodies get their
/// velocities from the world's own step (syncFromTransforms), so Bullet works them out only for
/// the kinematic colliders without a body. No body has a motion state (the world writes the poses
/// back itself), so there are none to bring up to date.
class SteppedWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    std::function<void()> afterSolve;
    void solveConstraints(btContactSolverInfo& info) override {
        btDiscreteDynamicsWorld::solveConstraints(info);
        if (afterSolve) afterSolve();
    }
    void synchronizeMotionStates() override {}

  protected:
    void saveKinematicState(btScalar dt) override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btRigidBody* o = btRigidBody::upcast(m_collisionObjects[i]);
            if (o && o->isKinematicObject() && o->getUserIndex() != kObjBody &&
                o->getActivationState() != ISLAND_SLEEPING)
                o->saveKinematicState(dt);
        }
    }
};

struct WorldImplBase {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &config};
};

/// One grounded wheel's part in the tyre solve of a step.
struct WheelWork {
    PhysicsWheel* w = nullptr;
    btRigidBody* chassis = nullptr;
    btRigidBody* ground = nullptr;  // dynamic ground body, or null
    Vec3 groundVelocity{0.0f};      // of a moving ground without a dynamic body
    btVector3 p, n, f, s;           // contact point, normal, forward and sideways directions
    float inertia = 1;
    float limitF = 0, limitS = 0, limitB = 0;
    float accF = 0, accS = 0, accB = 0;
    // Fixed through one call's passes (see iterateWheels).
    btVector3 rel;
    float radius = 1, invMassF = 0, invMassS = 0;
};

struct JointState {
    Joint* j = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    RigidBody::Handle* a = nullptr;
    RigidBody::Handle* b = nullptr;
    bool dirty = true;
};

struct PhysicsWorld::Impl : WorldImplBase {
    explicit Impl(Scene& s) : scene(s) {}
    Scene& scene;
    uint64_t nextSeq = 1;
    bool structureDirty = true;
    long long stepCount = 0;
    // Still colliders put into Bullet's broadphase since its tree was last built anew, and the
    // step at which to build it (see fixedStep).
    int stillAdded = 0;
    long long newTreeAt = -1;
    float dt = 0.02f;
    double bulletSeconds = 0;  // inside Bullet's step, last step

    std::vector<std::unique_ptr<RigidBody::Handle>> bodies;    // registration order
    std::vector<std::unique_ptr<Collider::Handle>> colliders;  // registration order
    std::vector<PhysicsWheel*> wheels;
    std::vector<std::unique_ptr<JointState>> joints;

    std::map<std::pair<uint64_t, uint64_t>, PairState> triggerPairs, contactPairs;

    // What the pose check of a step looks at (rebuilt when the colliders change): triggers riding
    // on a body follow it every step, colliders once moved by code are looked at every step, and
    // colliders without a body that never moved are found only through the objects the scene saw
    // move (each under its own object and every parent's), so a level's props cost nothing.
    std::vector<Collider::Handle*> riders, moving;
    std::unordered_map<const Object*, std::vector<Collider::Handle*>> still;
    bool watchDirty = true;
    std::vector<Object*> movedObjects;          // taken from the scene at each step
    std::vector<Collider::Handle*> stillMoved;  // of `still`, reached through them
    void rebuildWatch();
    /// A collider without a body whose object (or a parent) was moved: the new pose, and its
    /// velocity, go to Bullet.
    void followMove(Collider::Handle& h);

    // Structure
    void rebuild();
    void buildShape(Collider::Handle& h);
    void rebuildBody(RigidBody::Handle& b);
    void attachStandalone(Collider::Handle& h);
    void detachStandalone(Collider::Handle& h);
    void removeBody(RigidBody::Handle& b);
    void buildJoint(JointState& js);
    void assignVehicles();
    RigidBody::Handle* liveBodyFor(const Collider& c) const;
    btTransform objectFrame(const Object& o) const;
    btTransform bodyFrame(const RigidBody::Handle& b) const;
    btTransform shapeWorld(const Collider::Handle& h) const;

    // Step
    void syncFromTransforms();
    void integrateForces();
    std::vector<WheelWork> wheelWork;
    /// Suspension and the first tyre passes, before Bullet's step.
    void prepareWheels();
    /// Gauss-Seidel passes of brake, rolling and side grip over all grounded wheels.
    void iterateWheels(int passes);
    /// After the step: rpm, spin and the ground hits the scripts read.
    void finishWheels();
    void writeBack();
    void collectAndDeliverEvents();
    void deliverExitFor(Collider& gone);

    /// Bullet's closest-ray test with its GJK cast (the caller sets the flag). With `exactBoxes`
    /// a ray meeting a standalone box's flat face is worked out from the face's plane instead:
    /// Bullet's hit to within its rounding (and one it misses now and then far along a long
    /// slab), without the iterations that made ray queries most of a frame (and the wheels'
    /// suspension rays most of a physics step).
    void rayTest(const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& cb, bool exactBoxes);

    // Lookup from a Bullet object and a compound child index to the collider.
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
    RigidBody::Handle* bodyOf(const btCollisionObject* o) const;
    Vec3 linearVelocityOf(const btCollisionObject* o, bool preStep) const;
};

}  // namespace pf
