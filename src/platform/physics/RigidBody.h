#pragma once
// A simulated body. Colliders on its object and on children without a body of their own form its
// shape. Moving the object's transform from code teleports the body; a kinematic body follows its
// transform and pushes dynamic bodies out of the way; two kinematic bodies pass through each other
// and hear nothing of it (triggers riding on them still do).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class PhysicsWorld;

class RigidBody : public Component {
  public:
    static void fields(TypeBuilder<RigidBody>& t);
    float mass = 1;                // kg
    float linearDamping = 0;       // 1/s
    float angularDamping = 0.05f;  // 1/s
    bool gravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
    Vec3 centerOfMass{0.0f};  // local; taken at start-up or set with setCenterOfMass

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    /// rad/s, world axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    void setCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;
    /// Applied over the next physics step (Force/Acceleration) or at once (Impulse/VelocityChange).
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint);
    void addTorque(Vec3 torque);
    /// Velocity of a point fixed to the body, world space.
    Vec3 pointVelocity(Vec3 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
    void addToDump(nlohmann::json& objectEntry) const override;

    /// The world's handle (engine-internal).
    struct Handle;
    Handle* handle() const { return handle_; }

  private:
    friend class PhysicsWorld;
    Handle* handle_ = nullptr;
    // Kept while no world body exists (before the first step), so scripts can set them early.
    Vec3 pendingVelocity_{0.0f}, pendingAngular_{0.0f};
};

}  // namespace pf
