/*
 * Gathers impact velocities as contacts begin and turns them into sound in update. ProcessContact
 * adds to sumImpactVelocity; when a window closes, update moves the sum to localImpactVelocity,
 * clears it and picks a crash by its length. Both crash kinds share one source, so a new crash
 * replaces the clip and volume of the last.
 */
#include "carrig/collisionSound.h"

#include "platform/core/Object.h"
#include "platform/render/ParticleEmitter.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/physics/RigidBody.h"

namespace {
constexpr int kSparks = 24;  // sparks thrown by one heavy crash
std::shared_ptr<pf::AudioClip> randomClip(
    const std::vector<std::shared_ptr<pf::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(pf::Random::range(0, static_cast<int>(clips.size())))];
}

bool onWheel(const pf::Collider* c) {
    return c && c->object().getComponent<pf::PhysicsWheel>() != nullptr;
}
}  // namespace

void collisionSound::start() {
    colAudio = object().addComponent<pf::AudioSource>();
    colAudio->loop = false;
    colAudio->clip = randomClip(middleSound);
    colAudio->volume = 1.0f;
    colAudio->spatialBlend = 0.8f;
}

void collisionSound::ProcessContact(const pf::Contact& col) {
    auto* own = getComponent<pf::RigidBody>();
    pf::Vec3 v(0.0f);
    for (const pf::ContactPoint& p : col.contacts) {
        // Contacts between parts of the car's own body are no crash, and neither are those of the
        // wheels.
        if (p.otherCollider && own && p.otherCollider->attachedRigidBody() == own) continue;
        if (onWheel(p.thisCollider.get()) || onWheel(p.otherCollider.get())) continue;
        // v keeps growing over the points: n points add n(n+1)/2 times the relative velocity.
        v = v + col.relativeVelocity;
        sumImpactVelocity = sumImpactVelocity + object().inverseTransformDirection(v);
    }
}

void collisionSound::playRandom(const std::vector<std::shared_ptr<pf::AudioClip>>& clips,
                                float volume) {
    auto clip = randomClip(clips);
    if (!colAudio || !clip) return;
    colAudio->volume = volume;
    colAudio->clip = clip;
    colAudio->play();
}

void collisionSound::update() {
    const float now = static_cast<float>(pf::Time::time());
    // Inside a window the impact is zero, so nothing plays while the sum goes on growing.
    if (now - lastTime < interval) {
        localImpactVelocity = pf::Vec3(0.0f);
    } else {
        localImpactVelocity = sumImpactVelocity;
        sumImpactVelocity = pf::Vec3(0.0f);
        // The random shift moves the start of the next window by up to 0.04 s either way, which
        // varies its length.
        lastTime = now + interval * pf::Random::range(-intervalRand, intervalRand);
    }
    impactSpeed = glm::length(localImpactVelocity);
    // Three points at 10 m/s sum to 10 + 20 + 30 = 60, so with the default limits the volume is 40
    // / 80 + 0.4 = 0.9.
    if (middleDamage < impactSpeed && impactSpeed < greatDamage)
        playRandom(middleSound, (impactSpeed - middleDamage) / (greatDamage - middleDamage) + 0.4f);
    else if (impactSpeed > greatDamage) {
        playRandom(greatSound, 1.0f);
        // The sparks do not depend on the sound: they fly even if greatSound is empty.
        if (sparks)
            if (auto* e = sparks->getComponent<pf::ParticleEmitter>()) e->burst(kSparks);
    }
}

void collisionSound::fields(pf::TypeBuilder<collisionSound>& t) {
    PF_FIELD(t, middleSound);
    PF_FIELD(t, greatSound);
    PF_FIELD(t, middleDamage);
    PF_FIELD(t, greatDamage);
    PF_FIELD(t, sparks);
}
