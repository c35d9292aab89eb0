#include "platform/physics/PhysicsModule.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerZone.h"
#include "platform/physics/PhysicsWheel.h"

// The physics subsystem's components. It needs no module: each scene's world is made when its
// first body or collider asks for it, and the frame loop steps the scene's systems.

namespace pf {

void registerPhysicsComponents(TypeRegistry& r) {
    r.add<RigidBody>("RigidBody");
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<CylinderCollider>("CylinderCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<TerrainCollider>("TerrainCollider");
    r.add<PhysicsWheel>("PhysicsWheel");
    r.add<Joint>("Joint");
    r.add<TriggerZone>("TriggerZone");
}

}  // namespace pf
