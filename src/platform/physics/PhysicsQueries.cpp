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
        return ClosestRayResultCallback::needsCollision(proxy);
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

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask) {
    hit = RaycastHit{};
    Impl& m = *impl_;
    if (m.structureDirty) m.rebuild();
    const float len = glm::length(dir);
    if (len <= 0 || !(maxDistance > 0)) return false;
    const Vec3 d = dir / len;
    const float reach = std::isinf(maxDistance) ? 1e5f : maxDistance;
    const btVector3 from = bt(origin), to = bt(origin + d * reach);
    MaskedRay cb(from, to, m, layerMask);
    // Bullet's default convex ray cast is centimetres off on large boxes; the GJK cast is exact.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m.world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    hit.point = vec(cb.m_hitPointWorld);
    hit.normal = glm::normalize(vec(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hitCollider;
    return true;
}

bool Physics::raycast(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask) {
    if (PhysicsWorld* w = PhysicsWorld::current())
        return w->raycast(origin, dir, maxDistance, hit, layerMask);
    hit = RaycastHit{};
    return false;
}

Vec3 Physics::gravity() {
    return Vec3(0, -PhysicsWorld::kGravity, 0);
}

}  // namespace pf
