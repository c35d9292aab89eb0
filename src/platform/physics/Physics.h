#pragma once
// TEMPORARY stand-in with the physics layer's declared interface (Physics.h of branch `physics`
// replaces this file). Rays hit nothing here.

#include <cstdint>

#include "platform/core/Math.h"

namespace pf {

class Collider;

struct RaycastHit {
    Vec3 point{0.0f}, normal{0.0f};
    float distance = 0;
    Collider* collider = nullptr;
};

class Physics {
  public:
    static bool raycast(Vec3, Vec3, float, RaycastHit& hit, uint32_t = ~0u) {
        hit = RaycastHit{};
        return false;
    }
    static Vec3 gravity() { return Vec3(0, -9.81f, 0); }
};

}  // namespace pf
