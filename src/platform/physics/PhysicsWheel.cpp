/*
 * The wheel component as scripts, scene files and the dump see it: the friction curve and its JSON
 * form, registration with the physics world, and read access to the last step's results. The solve
 * itself runs in the world's step; the methods here only turn the stored compression, spin and hit
 * into a pose or a report.
 */
#include "platform/physics/PhysicsWheel.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "platform/physics/PhysicsInternal.h"

namespace pf {

/// A friction curve in a scene file: an object with any of its five numbers.
template <>
struct FieldCodec<TyreFriction> {
    static constexpr const char* kExpected =
        "an object with numbers peakSlip, peakGrip, slideSlip, slideGrip, "
        "stiffness";
    static void read(TyreFriction& v, const Json& j, RefResolver&) {
        if (!j.is_object()) throw FieldError(kExpected);
        // Works on a copy, so keys left out keep their present values and a bad key or number
        // leaves v untouched.
        TyreFriction out = v;
        for (auto& [k, x] : j.items()) {
            float* slot = k == "peakSlip"    ? &out.peakSlip
                          : k == "peakGrip"  ? &out.peakGrip
                          : k == "slideSlip" ? &out.slideSlip
                          : k == "slideGrip" ? &out.slideGrip
                          : k == "stiffness" ? &out.stiffness
                                             : nullptr;
            if (!slot) throw FieldError(std::string(kExpected) + ", not '" + k + "'");
            if (!numberFits(x, *slot)) throw FieldError("a number for '" + k + "'");
        }
        v = out;
    }
    static Json write(const TyreFriction& v, const RefResolver&) {
        return {{"peakSlip", v.peakSlip},
                {"peakGrip", v.peakGrip},
                {"slideSlip", v.slideSlip},
                {"slideGrip", v.slideGrip},
                {"stiffness", v.stiffness}};
    }
};

// Friction curve values are forces per unit of load (see TyreSolver.cpp for their scale).
float TyreFriction::evaluate(float slip) const {
    // Full grip up to the extremum (the impulse solver provides the stiffness), then a fall to
    // the sliding value.
    const float s = std::fabs(slip);
    if (s <= peakSlip) return peakGrip;
    // The second test also keeps the division below from a zero or negative width; such a curve
    // drops straight to slideGrip. With the defaults, a slip of 1.5 gives t = 0.5 and a grip of
    // 15000.
    if (s >= slideSlip || slideSlip <= peakSlip) return slideGrip;
    const float t = (s - peakSlip) / (slideSlip - peakSlip);
    return peakGrip + (slideGrip - peakGrip) * t;
}

std::optional<WheelGroundHit> PhysicsWheel::groundHit() const {
    if (!grounded_) return std::nullopt;
    return hit_;
}

WheelPose PhysicsWheel::worldPose() const {
    const Object& o = object();
    const Vec3 up = o.up();
    // The wheel hangs lower the less it is compressed: 0.3 of travel with 0.1 compressed puts it
    // 0.2 below center. Steer is applied outside spin, so the axle turns with the steering and the
    // wheel rolls about that turned axle.
    return {o.transformPoint(center) - up * (suspensionDistance - compression_),
            o.rotation() * glm::angleAxis(glm::radians(steerAngle), Vec3(0, 1, 0)) *
                glm::angleAxis(spinAngle_, Vec3(1, 0, 0))};
}

void PhysicsWheel::onEnable() {
    PhysicsWorld::of(scene()).add(*this);
}
void PhysicsWheel::onDisable() {
    // Looks the world up without creating one, unlike of() in onEnable. Clearing grounded_ makes
    // groundHit empty while the wheel is disabled.
    if (auto* w = scene().system<PhysicsWorld>()) w->remove(*this);
    grounded_ = false;
}

void PhysicsWheel::addToDump(nlohmann::json& e) const {
    e["wheel"] = {{"rpm", rpm_},
                  {"grounded", grounded_},
                  {"compression", compression_},
                  {"force", grounded_ ? hit_.force : 0.0f}};
}

void PhysicsWheel::fields(TypeBuilder<PhysicsWheel>& t) {
    PF_FIELD(t, radius);
    PF_FIELD(t, suspensionDistance);
    PF_FIELD(t, mass);
    PF_FIELD(t, spring);
    PF_FIELD(t, damper);
    PF_FIELD(t, targetPosition);
    PF_FIELD(t, longitudinal);
    PF_FIELD(t, lateral);
    PF_FIELD(t, center);
    PF_FIELD(t, motorTorque);
    PF_FIELD(t, brakeTorque);
    PF_FIELD(t, steerAngle);
}

}  // namespace pf
