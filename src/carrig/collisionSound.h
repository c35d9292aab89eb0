#pragma once
// Crash sounds of the car body: impacts of solid contacts are summed over short windows (0.06 to
// 0.14 s) and each closed window plays a medium or a heavy crash by the length of its sum (m/s).

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Contact.h"

namespace pf {
class Object;
class AudioSource;
}  // namespace pf

class collisionSound : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<collisionSound>& t);
    std::vector<std::shared_ptr<pf::AudioClip>> middleSound;
    std::vector<std::shared_ptr<pf::AudioClip>> greatSound;
    float middleDamage = 20;     // impact speed above which a medium crash sounds
    float greatDamage = 100;     // impact speed above which a heavy crash sounds
    pf::Ref<pf::Object> sparks;  // optional: its particle emitter throws sparks on a heavy crash

    void ProcessContact(const pf::Contact& col);

    void start() override;
    void update() override;
    void onContactBegin(const pf::Contact& contact) override { ProcessContact(contact); }

    pf::AudioSource* source() const { return colAudio.get(); }
    pf::Vec3 summedImpact() const { return sumImpactVelocity; }
    float lastImpactSpeed() const { return impactSpeed; }

  private:
    void playRandom(const std::vector<std::shared_ptr<pf::AudioClip>>& clips, float volume);

    pf::Ref<pf::AudioSource> colAudio;
    float lastTime = 0;
    float interval = 0.1f;
    float intervalRand = 0.4f;
    float impactSpeed = 0;
    pf::Vec3 sumImpactVelocity{0.0f};
    pf::Vec3 localImpactVelocity{0.0f};
};
