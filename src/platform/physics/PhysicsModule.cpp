/*
 * Adds the concrete physics component types to the type registry it is handed, each under a string
 * spelled exactly like its class; the base class Collider gets no entry of its own, and the
 * install hook accepts the engine and leaves it untouched.
 */
#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerZone.h"
#include "platform/physics/PhysicsWheel.h"

// The physics subsystem's hooks into the frame loop and its components.

namespace pf {

void installPhysicsModule(Engine& engine) {
    (void)engine;
}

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
