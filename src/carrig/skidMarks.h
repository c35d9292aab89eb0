#pragma once
// Skid marks, skid and bump sounds and skid smoke of one physics wheel (on the wheel's object).
// While the wheel slides sideways, or a driven wheel spins under throttle, each physics step lays
// one quad of a strip on the ground; a sharp drop of the suspension load plays a bump.

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/Material.h"

namespace pf {
class AudioSource;
class Object;
}  // namespace pf
class car;

class skidMarks : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<skidMarks>& t);
    std::shared_ptr<pf::AudioClip> skidSound;
    std::shared_ptr<pf::AudioClip> bumpSound;
    float bumpMinForce = 4000;   // N of load drop from which bumps sound
    float bumpMaxForse = 18000;  // N of load drop for the loudest bump
    pf::Ref<car> car1;           // not used
    float minToSlip = 150;       // rpm
    bool rear = false;
    float skidAt = 5.5f;     // m/s of sideways slip
    float markWidth = 0.2f;  // m, half width of a mark
    std::shared_ptr<pf::Material> skidMaterial;
    pf::Ref<pf::Object> skidSmoke;
    float currentfrictionValue = 0;

    void SkidMesh();
    void BumpPlay(float SuspensionStress);

    void start() override;
    void physicsStep() override;

    pf::AudioSource* skidSource() const { return skidAudio.get(); }
    pf::AudioSource* bumpSource() const { return bumpAudio.get(); }
    bool continuing() const { return skidding != 0; }

  private:
    pf::Ref<pf::AudioSource> skidAudio;
    pf::Ref<pf::AudioSource> bumpAudio;
    float bumpMinVolume = 0.2f;
    float bumpMaxVolume = 0.6f;
    int skidding = 0;
    std::array<pf::Vec3, 2> lastPos{pf::Vec3(0.0f), pf::Vec3(0.0f)};
    pf::WheelGroundHit hit;
    float force = 0;
    float stress = 0;
};
