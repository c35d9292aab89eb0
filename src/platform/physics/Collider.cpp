/*
 * Links collision shapes to the physics world and describes their editable fields. Enabling a
 * collider registers it with its scene's world, and disabling takes it out. Each shape's field
 * list starts with the common ones, then adds its own dimensions.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace pf {

const std::string& Collider::name() const {
    return object().name;
}
const std::string& Collider::tag() const {
    return object().tag;
}

// Climbs from the collider's own object to the root. A body without a handle is skipped, not
// treated as the end: a collider under a disabled body inside an enabled one gets the outer body.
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
    // The scene may have no physics world here; then there is nothing to remove from.
    if (auto* w = scene().system<PhysicsWorld>()) w->remove(*this);
}

void BoxCollider::fields(TypeBuilder<BoxCollider>& t) {
    describeCommon(t);
    PF_FIELD(t, size);
}

void SphereCollider::fields(TypeBuilder<SphereCollider>& t) {
    describeCommon(t);
    PF_FIELD(t, radius);
}

void CapsuleCollider::fields(TypeBuilder<CapsuleCollider>& t) {
    describeCommon(t);
    PF_FIELD(t, radius);
    PF_FIELD(t, height);
    PF_FIELD(t, direction);
}

void CylinderCollider::fields(TypeBuilder<CylinderCollider>& t) {
    describeCommon(t);
    PF_FIELD(t, radius);
    PF_FIELD(t, height);
}

void MeshCollider::fields(TypeBuilder<MeshCollider>& t) {
    describeCommon(t);
    // Explicit vertices pass whatever the name says; otherwise primitiveMesh must know it, and its
    // output is discarded.
    PF_FIELD(t, mesh).check([](const MeshCollider& c) -> std::string {
        std::vector<Vec3> v;
        std::vector<int> tris;
        if (!c.vertices.empty() || PhysicsWorld::primitiveMesh(c.mesh, v, tris)) return "";
        return "\"plane\", \"quad\", \"box\" or vertices with triangles, not '" + c.mesh + "'";
    });
    PF_FIELD(t, vertices);
    PF_FIELD(t, triangles);
}

void TerrainCollider::fields(TypeBuilder<TerrainCollider>& t) {
    describeCommon(t);
    PF_FIELD(t, size);
    // Two samples are the fewest that span a side; 1025 give 1024 cells.
    PF_RANGE(t, resolution, 2, TerrainCollider::kMaxResolution);
    PF_FIELD(t, heights);
}

}  // namespace pf
