// TEMPORARY: registers the stand-ins of the render and audio types that the truck's
// prefabs use, until branch `render` is merged (their registrations replace
// this file).

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SmoothFollow.h"
#include "platform/render/TextMesh.h"

// Registers five engine component types under their names and lists each one's fields here by
// hand, pairing a text key with a member pointer. It does so only when the registry has no
// "AudioSource" yet, so it has to run after any other registration of these types for the check to
// see it.
void registerTruckStandIns(pf::TypeRegistry& r) {
    using namespace pf;
    // One name answers for the whole set: when "AudioSource" is found, TextMesh, SmoothFollow,
    // MeshRenderer and Camera are not added either.
    if (r.find("AudioSource")) return;  // the real ones are there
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
    // The keys "material" and "materials" differ from the members behind them, materialField and
    // materialsField.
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
