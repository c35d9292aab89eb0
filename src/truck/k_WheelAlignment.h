#pragma once
// A visible wheel mesh that follows its physics wheel: rests on the ground under it, turns with
// the steering, spins with the wheel's speed and drops skid marks while the tyre slides sideways.
// On a trailer wheel it also frees or locks the trailer's joint and brakes the wheel from the
// hitch's state.

#include "platform/core/Component.h"

namespace pf {
class PhysicsWheel;
class Joint;
struct WheelGroundHit;
}  // namespace pf

class k_EngancheCamion;
namespace pf {
class ParticleEmitter;
}

class k_WheelAlignment : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_WheelAlignment>& t);
    pf::Ref<pf::PhysicsWheel> CorrespondingCollider;
    /// Whose speed spins the mesh while the trailer is hitched (its own wheel on the truck).
    pf::Ref<pf::PhysicsWheel> CorrespondingColliderRotation;
    pf::Ref<pf::Object> SlipPrefab;  // skid-mark template; may be empty
    pf::Ref<pf::Joint> cfgJoint;     // the trailer's joint; empty on the truck
    bool acoplado = false;           // a trailer wheel
    pf::Ref<k_EngancheCamion> engancheAcoplado;
    float RotationValue = 0;  // accumulated spin, degrees
    /// Optional: raises dust while the tyre rolls on ground tagged "Grass" (on an object that
    /// does not spin with the mesh, such as the physics wheel's).
    pf::Ref<pf::ParticleEmitter> dust;

    void start() override;
    void update() override;

    /// Places the mesh on the ground under the wheel (or at full travel) and turns it.
    void placeMesh();
    /// Spin, trailer joint and brakes, skid marks, with the wheel readings given.
    void spinAndSkid(float ownRpm, float rotationRpm, const pf::WheelGroundHit& hit, float dt);
};
