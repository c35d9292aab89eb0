#pragma once
// TEMPORARY stand-in for the collider shapes of branch `physics` (its headers replace this file).

#include "platform/physics/Collider.h"

namespace pf {

class BoxCollider : public Collider {
  public:
    Vec3 size{1.0f};
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
};

}  // namespace pf
