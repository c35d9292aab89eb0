// TEMPORARY: registers the stand-ins of the physics, render and audio types that the truck's
// prefabs use, until branches `physics` and `render` are merged (their registrations replace
// this file).

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SmoothFollow.h"
#include "platform/render/TextMesh.h"

template <>
struct pf::EnumNames<pf::JointMotion> {
    static constexpr const char* names[] = {"Locked", "Limited", "Free"};
};

void registerTruckStandIns(pf::TypeRegistry& r) {
    using namespace pf;
    if (r.find("Rigidbody")) return;  // the real ones are there
    r.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("centerOfMass", &Rigidbody::centerOfMass);
    r.add<BoxCollider>("BoxCollider")
        .field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
        .field("center", static_cast<Vec3 BoxCollider::*>(&Collider::center))
        .field("size", &BoxCollider::size);
    r.add<SphereCollider>("SphereCollider")
        .field("isTrigger", static_cast<bool SphereCollider::*>(&Collider::isTrigger))
        .field("center", static_cast<Vec3 SphereCollider::*>(&Collider::center))
        .field("radius", &SphereCollider::radius);
    r.add<WheelCollider>("WheelCollider")
        .field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("mass", &WheelCollider::mass)
        .field("spring", &WheelCollider::spring)
        .field("damper", &WheelCollider::damper)
        .field("targetPosition", &WheelCollider::targetPosition)
        .field("center", &WheelCollider::center)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle);
    r.add<ConfigurableJoint>("ConfigurableJoint")
        .field("connectedBody", &ConfigurableJoint::connectedBody)
        .field("anchor", &ConfigurableJoint::anchor)
        .field("connectedAnchor", &ConfigurableJoint::connectedAnchor)
        .field("xMotion", &ConfigurableJoint::xMotion)
        .field("yMotion", &ConfigurableJoint::yMotion)
        .field("zMotion", &ConfigurableJoint::zMotion)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion);
    r.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("spatialBlend", &AudioSource::spatialBlend);
    r.add<TextMesh>("TextMesh")
        .field("text", &TextMesh::text)
        .field("fontSize", &TextMesh::fontSize)
        .field("characterSize", &TextMesh::characterSize)
        .field("color", &TextMesh::color);
    r.add<SmoothFollow>("SmoothFollow")
        .field("target", &SmoothFollow::target)
        .field("distance", &SmoothFollow::distance)
        .field("height", &SmoothFollow::height)
        .field("heightDamping", &SmoothFollow::heightDamping)
        .field("rotationDamping", &SmoothFollow::rotationDamping);
    r.add<MeshRenderer>("MeshRenderer")
        .field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::materialField)
        .field("materials", &MeshRenderer::materialsField);
    r.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth);
}
