#pragma once
// Queries on the current scene's physics world.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace pf {

class Collider;

struct RayHit {
    Vec3 point{0.0f}, normal{0.0f};
    float distance = 0;
    Ref<Collider> collider;  // empty once the collider is destroyed (a script may keep the hit)
};

class Physics {
  public:
    /// Nearest collider (triggers excluded) whose object's layer is in `layerMask`.
    static bool raycast(Vec3 origin, Vec3 dir, float maxDistance, RayHit& hit,
                        uint32_t layerMask = ~0u);
    static Vec3 gravity();
};

}  // namespace pf
