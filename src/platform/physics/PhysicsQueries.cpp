#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

// The physics world: ray casts.

namespace pf {

// --- Queries ------------------------------------------------------------------------------------

namespace {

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
        if (!anyLayerWanted(o)) return false;  // its every hit would be dropped below
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    bool wanted(const Collider* c) const {
        return c && (layerMask & (1u << std::clamp(c->object().layer, 0, 31)));
    }
    bool anyLayerWanted(const btCollisionObject* o) const {
        if (o->getUserIndex() == kObjCollider)
            return wanted(static_cast<Collider::Handle*>(o->getUserPointer())->c);
        if (o->getUserIndex() == kObjBody) {
            const auto* b = static_cast<RigidBody::Handle*>(o->getUserPointer());
            return std::any_of(b->children.begin(), b->children.end(),
                               [&](const Collider* c) { return wanted(c); });
        }
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.colliderOf(r.m_collisionObject, child);
        if (!c) return m_closestHitFraction;
        const int layer = std::clamp(c->object().layer, 0, 31);
        if (!(layerMask & (1u << layer))) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// A ray from outside a box's rounded surface (Bullet's box is its inner box grown by the margin)
// that meets a flat face, coming from over that face: there the GJK cast's first advance lands
// on the face's plane and stops, so the plane's hit is the cast's answer. Anything else (edges,
// corners, a start inside or within the cast's tolerance) is left to Bullet. Returns false then.
bool boxFaceHit(const btBoxShape& box, const btTransform& t, const btVector3& from,
                const btVector3& to, btScalar& fraction, btVector3& normal, bool& hit) {
    constexpr btScalar kCastTolerance = btScalar(0.001);  // Bullet's GJK cast stops this close
    const btVector3 o = t.invXform(from);
    const btVector3 d = t.getBasis().transpose() * (to - from);
    const btVector3 he = box.getHalfExtentsWithMargin();
    const btVector3 inner = box.getHalfExtentsWithoutMargin();
    // The one axis on which the start is outside the face's slab; outside on two is an edge.
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(o[i]) <= inner[i]) continue;
        if (axis >= 0) return false;
        axis = i;
    }
    if (axis < 0) return false;  // inside the inner box
    const btScalar side = o[axis] > 0 ? btScalar(1) : btScalar(-1);
    const btScalar gap = o[axis] * side - he[axis];  // distance to the rounded surface
    if (gap <= kCastTolerance) return false;
    const btScalar closing = -d[axis] * side;
    if (!(closing > 0)) {
        hit = false;  // moving away from (or along) the face: the cast reports nothing
        return true;
    }
    const btScalar f = gap / closing;
    if (f > 1) {
        hit = false;
        return true;
    }
    const btVector3 p = o + d * f;
    for (int i = 0; i < 3; ++i)
        if (i != axis && std::fabs(p[i]) > inner[i]) return false;  // over a rounded edge
    fraction = f;
    normal = t.getBasis().getColumn(axis) * side;
    hit = true;
    return true;
}

/// Bullet's btSingleRayCallback with the box face case taken first.
struct FastRay : btBroadphaseRayCallback {
    FastRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb)
        : from(from), to(to), cb(cb) {
        fromT.setIdentity();
        fromT.setOrigin(from);
        toT.setIdentity();
        toT.setOrigin(to);
        btVector3 dir = to - from;
        dir.normalize();
        m_rayDirectionInverse[0] = dir[0] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[0];
        m_rayDirectionInverse[1] = dir[1] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[1];
        m_rayDirectionInverse[2] = dir[2] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[2];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = dir.dot(to - from);
    }
    btVector3 from, to;
    btTransform fromT, toT;
    btCollisionWorld::RayResultCallback& cb;

    bool process(const btBroadphaseProxy* proxy) override {
        if (cb.m_closestHitFraction == btScalar(0)) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            btScalar f = 0;
            btVector3 n;
            bool hit = false;
            if (boxFaceHit(*static_cast<const btBoxShape*>(shape), o->getWorldTransform(), from, to,
                           f, n, hit)) {
                if (hit && f < cb.m_closestHitFraction) {
                    btCollisionWorld::LocalRayResult r(o, nullptr, n, f);
                    cb.addSingleResult(r, true);
                }
                return true;
            }
        }
        btCollisionWorld::rayTestSingle(fromT, toT, o, shape, o->getWorldTransform(), cb);
        return true;
    }
};

}  // namespace

void PhysicsWorld::Impl::rayTest(const btVector3& from, const btVector3& to,
                                 btCollisionWorld::RayResultCallback& cb, bool exactBoxes) {
    if (!exactBoxes) {
        world.rayTest(from, to, cb);
        return;
    }
    FastRay ray(from, to, cb);
    broadphase.rayTest(from, to, ray);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float maxDistance, RayHit& hit,
                           uint32_t layerMask) {
    hit = RayHit{};
    Impl& m = *impl_;
    if (m.structureDirty) m.rebuild();
    const float len = glm::length(dir);
    if (len <= 0 || !(maxDistance > 0)) return false;
    const Vec3 d = dir / len;
    const float reach = std::isinf(maxDistance) ? 1e5f : maxDistance;
    const btVector3 from = bt(origin), to = bt(origin + d * reach);
    MaskedRay cb(from, to, m, layerMask);
    // Bullet's default convex ray cast is centimetres off on large boxes; its GJK cast is close
    // but misses now and then far along a long slab, so box faces are met by their planes.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m.rayTest(from, to, cb, true);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    hit.point = vec(cb.m_hitPointWorld);
    hit.normal = glm::normalize(vec(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hitCollider;
    return true;
}

bool Physics::raycast(Vec3 origin, Vec3 dir, float maxDistance, RayHit& hit, uint32_t layerMask) {
    if (PhysicsWorld* w = PhysicsWorld::current())
        return w->raycast(origin, dir, maxDistance, hit, layerMask);
    hit = RayHit{};
    return false;
}

Vec3 Physics::gravity() {
    return Vec3(0, -PhysicsWorld::kGravity, 0);
}

}  // namespace pf
