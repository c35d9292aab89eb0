#pragma once
// TEMPORARY stand-in with the physics layer's declared interface, so the level code builds until
// branch `physics` is merged (its Collider.h replaces this file).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pf {

class Rigidbody;

class Collider : public Component {
  public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};
    const std::string& name() const { return object().name; }
    const std::string& tag() const { return object().tag; }
    Rigidbody* attachedRigidbody() const { return nullptr; }
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    Collider* thisCollider;
    Collider* otherCollider;
};
struct Contact {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace pf
