/*
 * Turns one wheel's ground contact into marks, sound and smoke, once per physics step. The step
 * stores the contact in `hit`, passes the drop in load to the bump sound, then decides whether the
 * wheel skids. While it does, SkidMesh reads `hit` and joins a new quad to the edge kept in
 * `lastPos`; `skidding` tells whether that edge belongs to the current strip.
 */
#include "carrig/skidMarks.h"

#include "carrig/car.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

#include "carrig/car.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "world/destroyAfter.h"

namespace {
constexpr float kSpatialBlend = 0.8f;
constexpr float kLift = 0.01f;       // m above the ground, so the mark is not hidden in it
constexpr float kSmokeSpeed = 5.0f;  // m/s of the body from which the smoke shows
}  // namespace

void skidMarks::start() {
    skidAudio = object().addComponent<pf::AudioSource>();
    skidAudio->loop = true;
    skidAudio->clip = skidSound;
    skidAudio->volume = 0.25f;
    skidAudio->spatialBlend = kSpatialBlend;
    bumpAudio = object().addComponent<pf::AudioSource>();
    bumpAudio->loop = false;
    bumpAudio->clip = bumpSound;
    bumpAudio->spatialBlend = kSpatialBlend;
}

void skidMarks::physicsStep() {
    auto* wheel = getComponent<pf::PhysicsWheel>();
    // Without a wheel or a ground contact a default hit stands in, so the steps below need no
    // check of their own.
    hit = wheel ? wheel->groundHit().value_or(pf::WheelGroundHit{}) : pf::WheelGroundHit{};
    currentfrictionValue = std::fabs(hit.sidewaysSlip);

    // Taken before `force` is overwritten: 12000 N last step and 5000 N now give 7000, while a
    // rising load gives a negative value and no bump.
    stress = force - hit.force;
    force = hit.force;
    BumpPlay(stress);

    const bool spinning = wheel && wheel->rpm() < minToSlip && car::acceleratorHeld(object()) &&
                          rear && hit.collider != nullptr;
    const bool skids = currentfrictionValue >= skidAt || spinning;
    if (skids) {
        SkidMesh();
        if (skidAudio && !skidAudio->isPlaying()) skidAudio->play();
    } else {
        // Ends the strip, so the next skid starts afresh instead of stretching a quad across the
        // gap.
        skidding = 0;
        if (skidAudio) skidAudio->stop();
    }
    // Smoke only from a skidding wheel: while the car moves faster than 5 m/s, or as a driven
    // wheel spins pulling away.
    if (skidSmoke)
        if (auto* smoke = skidSmoke->getComponent<pf::ParticleEmitter>()) {
            auto* b = findInParents<pf::RigidBody>();
            // Without a body above, the speed counts as 0 and only a spinning wheel smokes.
            const float v = b ? glm::length(b->velocity()) : 0.0f;
            smoke->emit = skids && (v > kSmokeSpeed || spinning);
        }
}

void skidMarks::SkidMesh() {
    pf::Object* mark = scene().createObject("Mark");
    auto* renderer = mark->addComponent<pf::MeshRenderer>();
    auto mesh = std::make_shared<pf::Mesh>();
    mesh->name = "Mark";
    mesh->vertices.assign(4, pf::Vec3(0.0f));

    const pf::Quat r = object().rotation();
    const pf::Vec3 p = hit.point;
    const pf::Vec3 left = p + r * pf::Vec3(-markWidth, kLift, 0);
    const pf::Vec3 right = p + r * pf::Vec3(markWidth, kLift, 0);
    if (skidding != 0) {
        // The old edge goes in right then left, the new one left then right, so the corners run
        // round the quad and the two triangles share the diagonal 0-2.
        mesh->vertices[0] = lastPos[1];
        mesh->vertices[1] = lastPos[0];
        mesh->vertices[2] = left;
        mesh->vertices[3] = right;
    } else {
        skidding = 1;  // the first segment of a strip has no area
    }
    lastPos[0] = left;
    lastPos[1] = right;

    mesh->triangles = {0, 1, 2, 2, 3, 0};
    mesh->recalculateNormals();
    mesh->uv = {pf::Vec2(1, 0), pf::Vec2(0, 0), pf::Vec2(0, 1), pf::Vec2(1, 1)};
    mesh->markChanged();
    renderer->builtMesh = mesh;
    renderer->setCommonMaterial(skidMaterial);
    renderer->castShadows = false;
    mark->addComponent<destroyAfter>();
}

// With the default limits a drop of 11000 N gives t = (11000 - 4000) / 14000 = 0.5, hence volume
// 0.4 and pitch 0.5. A drop of exactly bumpMinForce is still silent.
void skidMarks::BumpPlay(float SuspensionStress) {
    const float t =
        std::clamp((SuspensionStress - bumpMinForce) / (bumpMaxForse - bumpMinForce), 0.0f, 1.0f);
    if (t > 0 && bumpAudio) {
        bumpAudio->volume = bumpMinVolume + (bumpMaxVolume - bumpMinVolume) * t;
        bumpAudio->pitch = t;
        bumpAudio->playOneShot(bumpSound);
    }
}

void skidMarks::fields(pf::TypeBuilder<skidMarks>& t) {
    PF_FIELD(t, skidSound);
    PF_FIELD(t, bumpSound);
    PF_FIELD(t, bumpMinForce);
    PF_FIELD(t, bumpMaxForse);
    PF_FIELD(t, car1);
    PF_FIELD(t, minToSlip);
    PF_FIELD(t, rear);
    PF_FIELD(t, skidAt);
    PF_FIELD(t, markWidth);
    PF_FIELD(t, skidMaterial);
    PF_FIELD(t, skidSmoke);
    PF_FIELD(t, currentfrictionValue);
}
