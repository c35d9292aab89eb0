#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

// The physics subsystem's hooks into the frame loop and its components.

namespace pf {

template <>
struct EnumNames<JointMotion> {
    static constexpr const char* names[] = {"Locked", "Limited", "Free"};
};

/// A friction curve in a scene file: an object with any of its five numbers.
template <>
struct FieldCodec<WheelFrictionCurve> {
    static constexpr const char* kExpected =
        "an object with numbers extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, "
        "stiffness";
    static void read(WheelFrictionCurve& v, const Json& j, RefResolver&) {
        if (!j.is_object()) throw FieldError(kExpected);
        WheelFrictionCurve out = v;
        for (auto& [k, x] : j.items()) {
            float* slot = k == "extremumSlip"     ? &out.extremumSlip
                          : k == "extremumValue"  ? &out.extremumValue
                          : k == "asymptoteSlip"  ? &out.asymptoteSlip
                          : k == "asymptoteValue" ? &out.asymptoteValue
                          : k == "stiffness"      ? &out.stiffness
                                                  : nullptr;
            if (!slot) throw FieldError(std::string(kExpected) + ", not '" + k + "'");
            if (!x.is_number()) throw FieldError("a number for '" + k + "'");
            *slot = x.get<float>();
        }
        v = out;
    }
    static Json write(const WheelFrictionCurve& v, const RefResolver&) {
        return {{"extremumSlip", v.extremumSlip},
                {"extremumValue", v.extremumValue},
                {"asymptoteSlip", v.asymptoteSlip},
                {"asymptoteValue", v.asymptoteValue},
                {"stiffness", v.stiffness}};
    }
};

void installPhysicsModule(Engine& engine) {
    (void)engine;
}

namespace {
template <class C>
TypeBuilder<C> collider(TypeRegistry& r, const char* name) {
    auto b = r.add<C>(name);
    b.field("isTrigger", static_cast<bool C::*>(&C::isTrigger))
        .field("center", static_cast<Vec3 C::*>(&C::center));
    return b;
}
}  // namespace

void registerPhysicsComponents(TypeRegistry& r) {
    r.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("centerOfMass", &Rigidbody::centerOfMass);
    collider<BoxCollider>(r, "BoxCollider").field("size", &BoxCollider::size);
    collider<SphereCollider>(r, "SphereCollider").field("radius", &SphereCollider::radius);
    collider<CapsuleCollider>(r, "CapsuleCollider")
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    collider<CylinderCollider>(r, "CylinderCollider")
        .field("radius", &CylinderCollider::radius)
        .field("height", &CylinderCollider::height);
    collider<MeshCollider>(r, "MeshCollider")
        .field("mesh", &MeshCollider::mesh)
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles);
    collider<TerrainCollider>(r, "TerrainCollider")
        .field("size", &TerrainCollider::size)
        .field("resolution", &TerrainCollider::resolution)
        .field("heights", &TerrainCollider::heights);
    r.add<WheelCollider>("WheelCollider")
        .field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("mass", &WheelCollider::mass)
        .field("spring", &WheelCollider::spring)
        .field("damper", &WheelCollider::damper)
        .field("targetPosition", &WheelCollider::targetPosition)
        .field("forwardFriction", &WheelCollider::forwardFriction)
        .field("sidewaysFriction", &WheelCollider::sidewaysFriction)
        .field("center", &WheelCollider::center)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle);
    r.add<ConfigurableJoint>("ConfigurableJoint")
        .field("connectedBody", &ConfigurableJoint::connectedBody)
        .field("anchor", &ConfigurableJoint::anchor)
        .field("connectedAnchor", &ConfigurableJoint::connectedAnchor)
        .field("autoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor)
        .field("xMotion", &ConfigurableJoint::xMotion)
        .field("yMotion", &ConfigurableJoint::yMotion)
        .field("zMotion", &ConfigurableJoint::zMotion)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .field("linearLimit", &ConfigurableJoint::linearLimit)
        .field("angularLimit", &ConfigurableJoint::angularLimit);
}

}  // namespace pf
