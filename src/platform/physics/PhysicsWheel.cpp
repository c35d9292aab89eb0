#include "platform/physics/PhysicsWheel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "platform/physics/PhysicsInternal.h"

namespace pf {


// Friction curve values are forces per unit of load (see TyreSolver.cpp for their scale).
float TyreFriction::evaluate(float slip) const {
    // Full grip up to the extremum (the impulse solver provides the stiffness), then a fall to
    // the sliding value.
    const float s = std::fabs(slip);
    if (s <= extremumSlip) return extremumValue;
    if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) return asymptoteValue;
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t;
}

bool PhysicsWheel::getGroundHit(WheelGroundHit& hit) const {
    hit = grounded_ ? hit_ : WheelGroundHit{};
    return grounded_;
}

void PhysicsWheel::getWorldPose(Vec3& pos, Quat& rot) const {
    const Object& o = object();
    const Vec3 up = o.up();
    pos = o.transformPoint(center) - up * (suspensionDistance - compression_);
    rot = o.rotation() * glm::angleAxis(glm::radians(steerAngle), Vec3(0, 1, 0)) *
          glm::angleAxis(spinAngle_, Vec3(1, 0, 0));
}

void PhysicsWheel::onEnable() {
    PhysicsWorld::of(scene()).add(*this);
}
void PhysicsWheel::onDisable() {
    if (auto* w = scene().system<PhysicsWorld>()) w->remove(*this);
    grounded_ = false;
}

void PhysicsWheel::describeInDump(nlohmann::json& e) const {
    e["wheel"] = {{"rpm", rpm_},
                  {"grounded", grounded_},
                  {"compression", compression_},
                  {"force", grounded_ ? hit_.force : 0.0f}};
}

}  // namespace pf
