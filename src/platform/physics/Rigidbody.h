#pragma once
// TEMPORARY stand-in with the physics layer's declared interface, so the truck code builds until
// branch `physics` is merged (its Rigidbody.h replaces this file). Nothing is simulated here.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pf {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
  public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    Vec3 centerOfMass{0.0f};

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v) { velocity_ = v; }
    Vec3 angularVelocity() const { return angular_; }
    void setAngularVelocity(Vec3 w) { angular_ = w; }
    void setCenterOfMass(Vec3 local) { centerOfMass = local; }
    Vec3 worldCenterOfMass() const { return object().transformPoint(centerOfMass); }
    void addForce(Vec3, ForceMode = ForceMode::Force) {}
    void addForceAtPosition(Vec3, Vec3) {}
    void addTorque(Vec3) {}
    Vec3 pointVelocity(Vec3) const { return velocity_; }

  private:
    Vec3 velocity_{0.0f}, angular_{0.0f};
};

}  // namespace pf
