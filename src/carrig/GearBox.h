#pragma once
// An automatic gearbox for sound and gauges only: a gear tracked from the body's speed and a table
// of gear speeds, an engine pitch that climbs through each gear and dips during a shift, a rolling
// sound that follows the speed, and the speedometer and rev-counter needles. It changes no torque.
// Speeds are km/h, angles degrees.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class AudioSource;
class Object;
}  // namespace pf
class car;

class GearBox : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<GearBox>& t);
    pf::Ref<car> car1;  // not used
    pf::Ref<pf::Object> pointerSpeed;
    pf::Ref<pf::Object> pointerRPM;
    float maxPitch = 2.4f;
    std::vector<float> totalSteps;  // ascending gear speeds, km/h
    std::shared_ptr<pf::AudioClip> rollingSound;
    std::shared_ptr<pf::AudioClip> engineSound;
    std::shared_ptr<pf::AudioClip> skidSound;

    /// value / 100 × procents.
    static float Procents(float value, float procents);
    /// firstValue / (secondValue / 100), truncated toward zero.
    static float ProcentOfValue(float firstValue, float secondValue);
    void Transmission();
    void Sound();

    void start() override;
    void update() override;
    void physicsStep() override;

    // Run state, for the gauges' tests.
    int gear() const { return currentGear; }
    bool shifting() const { return shiftinGear; }
    float pitchFactor() const { return currentPitch; }
    float rollingPitch() const { return rollPitch; }
    float kmh() const { return speed; }
    pf::AudioSource* engineSource() const { return engineAudio.get(); }
    pf::AudioSource* rollingSource() const { return rollAudio.get(); }
    pf::AudioSource* skidSource() const { return skidAudio.get(); }

  private:
    /// Entry k of the gear table; past its end the last entry (speeds at or above it stay in the
    /// top gear instead of reading beyond the table).
    float step(int k) const;
    float bodySpeed() const;

    float highVolume = 1.0f;
    pf::Ref<pf::AudioSource> rollAudio;
    pf::Ref<pf::AudioSource> engineAudio;
    pf::Ref<pf::AudioSource> skidAudio;
    float currentPitch = 1.0f;
    float rollPitch = 1.0f;
    float procentPitch = 0;
    float timeToShift = 0;
    float speed = 0;
    bool shiftinGear = false;
    int currentGear = 1;
    // One of the rig's named fields; nothing reads it.
    [[maybe_unused]] pf::Quat pointRot{1, 0, 0, 0};
};
