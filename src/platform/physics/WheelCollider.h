#pragma once
// TEMPORARY stand-in with the physics layer's declared interface (WheelCollider.h of branch
// `physics` replaces this file). The wheel keeps what is written to it and never touches ground.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace pf {

struct WheelFrictionCurve {
    float extremumSlip = 1, extremumValue = 20000, asymptoteSlip = 2, asymptoteValue = 10000,
          stiffness = 1;
};

struct WheelHit {
    Vec3 point{0.0f}, normal{0.0f}, forwardDir{0.0f}, sidewaysDir{0.0f};
    float force = 0, forwardSlip = 0, sidewaysSlip = 0;
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
  public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float mass = 20;
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;
    WheelFrictionCurve forwardFriction, sidewaysFriction;
    Vec3 center{0.0f};
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    float rpm() const { return 0; }
    bool isGrounded() const { return false; }
    bool getGroundHit(WheelHit& hit) const {
        hit = WheelHit{};
        return false;
    }
    void getWorldPose(Vec3& pos, Quat& rot) const {
        pos = object().transformPoint(center);
        rot = object().rotation();
    }
};

}  // namespace pf
