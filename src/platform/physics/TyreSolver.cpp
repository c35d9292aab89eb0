#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/PhysicsInternal.h"

// The tyre solver: each step, every physics wheel's suspension ray and its grip, brake and rolling
// impulses (Gauss-Seidel passes over all grounded wheels), then what the scripts read back.

namespace pf {

// Friction curve values are forces per unit of load scaled so that the default extremum (20000)
// is a friction coefficient of 1: mu = value * stiffness / kCurveUnit.
namespace {
constexpr float kCurveUnit = 20000.0f;
// Gauss-Seidel passes over all wheels before Bullet's step (and kWheelPassesAfterSolve after its
// solve). Each step starts from the last step's impulses, so a few passes settle what ten cold
// ones did: steadier (a braked truck on a slope creeps a third less), about 0.8x the step's cost.
constexpr int kIterations = 4;
constexpr float kRollingResistance = 0.01f;  // rolling torque per unit of load and radius
// A steered tyre gives sideways as it carries side force, up to this slip (m/s) at its full
// grip, the more the further it is turned (by the square of its angle over kFullLock). Held
// rigidly, two front tyres turned alike at a full lock fight each other (each wants its own
// circle): a truck setting off so in reverse, on its rear wheels' drive alone, scrubbed to a
// standstill. Rear and trailer tyres, and a wheel driven nearly straight, hold as before.
constexpr float kSideSlipAtGrip = 0.2f;
constexpr float kFullLock = 40.0f;  // degrees
constexpr float kRpmPerRadPerSec = 60.0f / (2.0f * glm::pi<float>());
}  // namespace

// --- The wheel solver ---------------------------------------------------------------------------

namespace {

/// The wheel ray: nearest solid collider that is not part of the wheel's own vehicle.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const PhysicsWorld::Impl& m, int vehicle)
        : ClosestRayResultCallback(from, to), world(m), vehicle(vehicle) {}
    const PhysicsWorld::Impl& world;
    int vehicle;
    Collider* hitCollider = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        if (RigidBody::Handle* b = world.bodyOf(o))
            if (b->vehicle == vehicle) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.colliderOf(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

float invMassAt(const btRigidBody& b, const btVector3& rel, const btVector3& dir) {
    const btVector3 c = rel.cross(dir);
    return b.getInvMass() + c.dot(b.getInvInertiaTensorWorld() * c);
}

btVector3 groundVel(const WheelWork& k) {
    if (k.ground)
        return k.ground->getVelocityInLocalPoint(k.p - k.ground->getCenterOfMassPosition());
    return bt(k.groundVelocity);
}

void impulse(WheelWork& k, const btVector3& j) {
    k.chassis->applyImpulse(j, k.rel);
    if (k.ground) k.ground->applyImpulse(-j, k.p - k.ground->getCenterOfMassPosition());
}

}  // namespace

void PhysicsWorld::Impl::prepareWheels() {
    std::vector<WheelWork>& work = wheelWork;
    work.clear();
    if (wheels.empty()) return;
    // Wheels per chassis share its weight for the suspension's rest load.
    std::map<const RigidBody::Handle*, int> perChassis;
    std::vector<RigidBody::Handle*> chassisOf(wheels.size(), nullptr);
    for (size_t i = 0; i < wheels.size(); ++i) {
        PhysicsWheel& w = *wheels[i];
        for (const Object* o = &w.object(); o && !chassisOf[i]; o = o->parent())
            for (auto& c : o->components())
                if (auto* rb = dynamic_cast<RigidBody*>(c.get()))
                    if (rb->handle() && rb->handle()->inWorld && !rb->kinematic) {
                        chassisOf[i] = rb->handle();
                        break;
                    }
        if (chassisOf[i]) ++perChassis[chassisOf[i]];
    }

    for (size_t i = 0; i < wheels.size(); ++i) {
        PhysicsWheel& w = *wheels[i];
        const float r = std::max(w.radius, 1e-3f);
        const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
        const float travel = std::max(w.suspensionDistance, 0.0f);
        RigidBody::Handle* ch = chassisOf[i];
        if (!ch) {
            w.lastGrip_ = w.lastSide_ = w.lastBrake_ = 0;
            w.grounded_ = false;
            w.hit_ = WheelGroundHit{};
            continue;
        }
        btRigidBody& body = *ch->body;
        const Object& o = w.object();
        const Vec3 upV = o.up();
        const btVector3 up = bt(upV);
        const btVector3 c = bt(o.transformPoint(w.center));
        const float reach = travel + r;
        const btVector3 to = c - up * reach;
        WheelRay ray(c, to, *this, ch->vehicle);
        // Exact on big boxes; a flat box face below the wheel is met by its plane.
        ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        rayTest(c, to, ray, true);

        // Spin from the motor first; the brake and the road act on it in the solver below.
        w.omega_ += w.motorTorque / inertia * dt;
        if (!ray.hasHit() || !ray.hitCollider) {
            // In the air: the brake slows the wheel to a stop, never past it.
            const float dw = std::max(0.0f, w.brakeTorque) / inertia * dt;
            w.omega_ = std::fabs(w.omega_) <= dw ? 0.0f : w.omega_ - std::copysign(dw, w.omega_);
            w.grounded_ = false;
            w.compression_ = 0;
            w.hit_ = WheelGroundHit{};
            w.lastGrip_ = w.lastSide_ = w.lastBrake_ = 0;
            continue;
        }
        WheelWork k;
        k.w = &w;
        k.chassis = &body;
        k.inertia = inertia;
        k.p = ray.m_hitPointWorld;
        k.n = ray.m_hitNormalWorld.normalized();
        if (RigidBody::Handle* gb = bodyOf(ray.m_collisionObject)) {
            if (!gb->rb->kinematic)
                k.ground = gb->body.get();
            else
                k.groundVelocity = gb->preVelocity;
        } else if (ray.m_collisionObject->getUserIndex() == kObjCollider) {
            k.groundVelocity =
                static_cast<Collider::Handle*>(ray.m_collisionObject->getUserPointer())->velocity;
        }

        // Suspension: rest load (the chassis weight shared by its wheels) plus spring about the
        // target position and damper, never pulling.
        const float dist = ray.m_closestHitFraction * reach;
        float x = reach - dist;  // compression from full extension
        const bool bottomed = x > travel;
        x = std::clamp(x, 0.0f, travel);
        const btVector3 relC = c - body.getCenterOfMassPosition();
        const btVector3 vC = body.getVelocityInLocalPoint(relC) - groundVel(k);
        const float rate = vC.dot(-up);  // compressing speed
        const float sprung = body.getInvMass() > 0 ? 1.0f / body.getInvMass() / perChassis[ch] : 0;
        float force = sprung * kGravity * std::max(0.0f, upV.y) +
                      w.spring * (x - std::clamp(w.targetPosition, 0.0f, 1.0f) * travel) +
                      w.damper * rate;
        force = std::max(0.0f, force);
        float load = force * dt;
        if (bottomed && rate > 0) {
            // Out of travel: the stop takes what the spring could not.
            const float need = rate / invMassAt(body, relC, up) - load;
            if (need > 0) load += need;
        }
        // The road pushes along its normal: a tilted body on level ground is not driven sideways.
        k.chassis->applyImpulse(k.n * load, relC);
        if (k.ground) k.ground->applyImpulse(-k.n * load, c - k.ground->getCenterOfMassPosition());
        w.compression_ = x;

        // Tyre directions on the ground plane, the forward one turned by the steer angle.
        const Quat steer = glm::angleAxis(glm::radians(w.steerAngle), upV);
        btVector3 fw = bt(steer * o.forward());
        btVector3 f = fw - k.n * k.n.dot(fw);
        if (f.length2() < 1e-8f) f = fw;
        k.f = f.normalized();
        k.s = k.n.cross(k.f).normalized();
        const float muF =
            w.longitudinal.evaluate(w.hit_.forwardSlip) * w.longitudinal.stiffness / kCurveUnit;
        const float muS =
            w.lateral.evaluate(w.hit_.sidewaysSlip) * w.lateral.stiffness / kCurveUnit;
        k.limitF = std::max(0.0f, muF) * load;
        k.limitS = std::max(0.0f, muS) * load;
        // Rolling resistance acts like a light brake: a free-rolling vehicle slows and stops.
        k.limitB = std::max(0.0f, w.brakeTorque) * dt + kRollingResistance * load * r;
        w.hit_.force = load / dt;
        w.hit_.collider = ray.hitCollider;
        // Warm start: the last step's impulses, within this step's limits, applied up front.
        k.accF = std::clamp(w.lastGrip_, -k.limitF, k.limitF);
        k.accS = std::clamp(w.lastSide_, -k.limitS, k.limitS);
        k.accB = std::clamp(w.lastBrake_, -k.limitB, k.limitB);
        k.rel = k.p - body.getCenterOfMassPosition();
        impulse(k, k.f * k.accF + k.s * k.accS);
        w.omega_ += (k.accB - k.accF * r) / inertia;
        work.push_back(k);
    }

    iterateWheels(kIterations);
}

void PhysicsWorld::Impl::iterateWheels(int passes) {
    // Brake, rolling and side grip as clamped impulses, solved together over all wheels so
    // that a braked vehicle stops dead and stays put, also on a slope.
    // Within these passes the impulses change only velocities: the contact's lever arm and the
    // chassis' resistance along each direction stay as they are (the solve between two calls
    // may move the chassis, so they are worked out once a call).
    for (WheelWork& k : wheelWork) {
        k.radius = std::max(k.w->radius, 1e-3f);
        k.rel = k.p - k.chassis->getCenterOfMassPosition();
        k.invMassF = invMassAt(*k.chassis, k.rel, k.f);
        k.invMassS = invMassAt(*k.chassis, k.rel, k.s);
    }
    for (int it = 0; it < passes; ++it) {
        for (WheelWork& k : wheelWork) {
            PhysicsWheel& w = *k.w;
            const float r = k.radius;
            const btVector3& rel = k.rel;
            const float mF = k.invMassF;
            auto tyre = [&](float d) {  // a clamped rolling impulse between road and tyre
                const float acc = std::clamp(k.accF + d, -k.limitF, k.limitF);
                d = acc - k.accF;
                k.accF = acc;
                impulse(k, k.f * d);
                w.omega_ -= d * r / k.inertia;
            };
            auto speedAlong = [&] {
                return (k.chassis->getVelocityInLocalPoint(rel) - groundVel(k)).dot(k.f);
            };
            if (k.limitB > 0) {
                // First as if the brake holds the wheel: the road stops the contact point and the
                // brake takes the torque. Only when the brake gives way does the wheel turn.
                tyre(-speedAlong() / mF);
                const float acc = std::clamp(k.accB - w.omega_ * k.inertia, -k.limitB, k.limitB);
                w.omega_ += (acc - k.accB) / k.inertia;
                k.accB = acc;
            }
            if (w.omega_ != 0 || k.limitB <= 0)
                tyre(-(speedAlong() - w.omega_ * r) / (mF + r * r / k.inertia));
            const btVector3 v = k.chassis->getVelocityInLocalPoint(rel) - groundVel(k);
            {
                const float err = v.dot(k.s);
                const float kinv = k.invMassS;
                const float lock = std::min(std::fabs(w.steerAngle) / kFullLock, 1.0f);
                const float soft = k.limitS > 0 ? kSideSlipAtGrip * lock * lock / k.limitS : 0.0f;
                const float acc =
                    std::clamp(k.accS - (err + soft * k.accS) / (kinv + soft), -k.limitS, k.limitS);
                const float d = acc - k.accS;
                k.accS = acc;
                impulse(k, k.s * d);
            }
        }
    }
}

void PhysicsWorld::Impl::finishWheels() {
    for (WheelWork& k : wheelWork) {
        PhysicsWheel& w = *k.w;
        const float r = std::max(w.radius, 1e-3f);
        // A brake that was not overcome holds the wheel still: no creeping rotation is left.
        if (k.limitB > 0 && std::fabs(k.accB) < k.limitB * 0.999f) w.omega_ = 0;
        const btVector3 rel = k.p - k.chassis->getCenterOfMassPosition();
        const btVector3 v = k.chassis->getVelocityInLocalPoint(rel) - groundVel(k);
        w.grounded_ = true;
        w.lastGrip_ = k.accF;
        w.lastSide_ = k.accS;
        w.lastBrake_ = k.accB;
        w.hit_.point = vec(k.p);
        w.hit_.normal = vec(k.n);
        w.hit_.forwardDir = vec(k.f);
        w.hit_.sidewaysDir = vec(k.s);
        // What is left after the solve is real sliding: ground speed minus tyre speed.
        w.hit_.forwardSlip = v.dot(k.f) - w.omega_ * r;
        w.hit_.sidewaysSlip = v.dot(k.s);
    }
    for (PhysicsWheel* w : wheels) {
        w->spinAngle_ = std::fmod(w->spinAngle_ + w->omega_ * dt, 2.0f * glm::pi<float>());
        w->rpm_ = w->omega_ * kRpmPerRadPerSec;
    }
}

}  // namespace pf
