#pragma once
// What a solid contact reports to Component::onContactBegin. Its links are handles: a script may
// keep the contact past the call, and either side may be destroyed after it.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace pf {

class Collider;
class RigidBody;

/// One point of a contact, in world space; the normal points from the other collider to this one.
struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A contact as seen from one side: the other collider, its body (or empty when static), the
/// velocity of the other side relative to this one (m/s) and the touching points.
struct Contact {
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace pf
