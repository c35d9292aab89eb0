#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace pf {

const std::string& Collider::name() const {
    return object().name;
}
const std::string& Collider::tag() const {
    return object().tag;
}

RigidBody* Collider::attachedRigidBody() const {
    // The nearest body that is in the world; a disabled body does not carry its colliders.
    for (const Object* o = &object(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* rb = dynamic_cast<RigidBody*>(c.get()))
                if (rb->handle()) return rb;
    return nullptr;
}

void Collider::onEnable() {
    PhysicsWorld::of(scene()).add(*this);
}
void Collider::onDisable() {
    if (auto* w = scene().system<PhysicsWorld>()) w->remove(*this);
}

}  // namespace pf
