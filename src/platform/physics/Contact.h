#pragma once
// What a solid contact reports to Component::onContactBegin.

#include <vector>

#include "platform/core/Math.h"

namespace pf {

class Collider;
class RigidBody;

/// One point of a contact, in world space; the normal points from the other collider to this one.
struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A contact as seen from one side: the other collider, its body (or nullptr when static), the
/// velocity of the other side relative to this one (m/s) and the touching points.
struct Contact {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace pf
