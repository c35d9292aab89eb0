#pragma once
// A torque-driven raycast wheel on the nearest RigidBody above it (the chassis). Its ray points
// down the object's -y from the wheel centre; the suspension, wheel spin and tyre friction are
// solved in each physics step (see PhysicsWorld). Scripts write the torques and the steer angle;
// they stay until written again.

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Collider;
class RigidBody;
class PhysicsWorld;

/// Tyre grip by slip (m/s of sliding between tyre and road). Up to peakSlip the grip is full
/// (the solver holds the tyre as if stuck; a steered tyre gives a little sideways, the more the
/// further it is turned), then it falls to slideGrip at slideSlip and stays there. Values are
/// scaled so that 20000 is a friction coefficient of 1: the tyre's force is at most value *
/// stiffness / 20000 times its load.
struct TyreFriction {
    float peakSlip = 1;
    float peakGrip = 20000;
    float slideSlip = 2;
    float slideGrip = 10000;
    float stiffness = 1;
    /// The curve's value at a slip (sign ignored), before stiffness.
    float evaluate(float slip) const;
};

struct WheelPose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
};

struct WheelGroundHit {
    Vec3 point{0.0f}, normal{0.0f}, forwardDir{0.0f}, sidewaysDir{0.0f};
    float force = 0;         // suspension force, N
    float forwardSlip = 0;   // m/s along forwardDir, road speed minus tyre speed (braking > 0)
    float sidewaysSlip = 0;  // m/s of sliding along sidewaysDir (to the right > 0)
    /// The ground under the tyre. A handle: the hit is read until the next physics step, and the
    /// road may be destroyed in between (a designer's destroyAfter on it).
    Ref<Collider> collider;
};

class PhysicsWheel : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<PhysicsWheel>& t);
    float radius = 0.5f;              // m
    float suspensionDistance = 0.3f;  // m of travel
    float mass = 20;                  // kg; inertia = mass * radius^2 / 2
    float spring = 35000;             // N/m
    float damper = 4500;              // N*s/m
    float targetPosition = 0.5f;      // rest point as a fraction of the travel from full extension
    TyreFriction longitudinal{1, 20000, 2, 10000, 1};
    TyreFriction lateral{1, 20000, 2, 10000, 1};
    Vec3 center{0.0f};  // local

    // Written by scripts.
    float motorTorque = 0;  // N*m, signed; positive drives forward
    float brakeTorque = 0;  // N*m, >= 0
    float steerAngle = 0;   // degrees about the object's up, positive turns right

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    /// Where the tyre touches the ground; empty while the wheel is in the air.
    std::optional<WheelGroundHit> groundHit() const;
    /// Wheel centre after suspension travel; rotation with steer and spin.
    WheelPose worldPose() const;

    void onEnable() override;
    void onDisable() override;
    void addToDump(nlohmann::json& objectEntry) const override;

  private:
    friend class PhysicsWorld;
    float rpm_ = 0;
    float omega_ = 0;        // rad/s
    float spinAngle_ = 0;    // rad
    float compression_ = 0;  // m from full extension
    bool grounded_ = false;
    // The tyre's grip, rolling and brake impulses of the last step (N*s), where the next step's
    // solve starts: a wheel that holds or rolls steadily needs about the same again.
    float lastGrip_ = 0, lastSide_ = 0, lastBrake_ = 0;
    WheelGroundHit hit_;
    bool registered_ = false;
};

}  // namespace pf
