#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"

// The physics subsystem's hooks into the frame loop and its components.

namespace pf {

template <>
struct EnumNames<JointMotion> {
    static constexpr const char* names[] = {"Locked", "Limited", "Free"};
};

/// A friction curve in a scene file: an object with any of its five numbers.
template <>
struct FieldCodec<TyreFriction> {
    static constexpr const char* kExpected =
        "an object with numbers extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, "
        "stiffness";
    static void read(TyreFriction& v, const Json& j, RefResolver&) {
        if (!j.is_object()) throw FieldError(kExpected);
        TyreFriction out = v;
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
    static Json write(const TyreFriction& v, const RefResolver&) {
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
    r.add<RigidBody>("RigidBody")
        .field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("freezeRotation", &RigidBody::freezeRotation)
        .field("centerOfMass", &RigidBody::centerOfMass);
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
    r.add<PhysicsWheel>("PhysicsWheel")
        .field("radius", &PhysicsWheel::radius)
        .field("suspensionDistance", &PhysicsWheel::suspensionDistance)
        .field("mass", &PhysicsWheel::mass)
        .field("spring", &PhysicsWheel::spring)
        .field("damper", &PhysicsWheel::damper)
        .field("targetPosition", &PhysicsWheel::targetPosition)
        .field("longitudinal", &PhysicsWheel::longitudinal)
        .field("lateral", &PhysicsWheel::lateral)
        .field("center", &PhysicsWheel::center)
        .field("motorTorque", &PhysicsWheel::motorTorque)
        .field("brakeTorque", &PhysicsWheel::brakeTorque)
        .field("steerAngle", &PhysicsWheel::steerAngle);
    r.add<Joint>("Joint")
        .field("connectedBody", &Joint::connectedBody)
        .field("anchor", &Joint::anchor)
        .field("connectedAnchor", &Joint::connectedAnchor)
        .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .field("xMotion", &Joint::xMotion)
        .field("yMotion", &Joint::yMotion)
        .field("zMotion", &Joint::zMotion)
        .field("angularXMotion", &Joint::angularXMotion)
        .field("angularYMotion", &Joint::angularYMotion)
        .field("angularZMotion", &Joint::angularZMotion)
        .field("linearLimit", &Joint::linearLimit)
        .field("angularLimit", &Joint::angularLimit);
}

}  // namespace pf
