/*
 * Drives three looping sound sources and two gauge needles from the body's velocity and the
 * throttle. Frames refresh the speed; physics steps turn it into a gear and two pitches. Within a
 * step Transmission has to run before Sound, because Sound plays the pitches and reads the shift
 * flag that Transmission leaves in the members. A shift is a timed state: while it runs the engine
 * fades and its pitch sinks, and the gear number rises at its end.
 */
#include "carrig/GearBox.h"

#include "carrig/car.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

#include "carrig/car.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace {
constexpr float kSpatialBlend = 0.8f;
constexpr float kShiftTime = 0.5f;  // seconds of physics time a shift lasts (a little more)

float towards(float from, float to, float t) {
    return from + (to - from) * t;
}
}  // namespace

float GearBox::Procents(float value, float procents) {
    return value / 100 * procents;
}

float GearBox::ProcentOfValue(float firstValue, float secondValue) {
    return std::trunc(firstValue / (secondValue / 100));
}

float GearBox::step(int k) const {
    if (totalSteps.empty()) return 0;
    return totalSteps[static_cast<size_t>(
        std::clamp(k, 0, static_cast<int>(totalSteps.size()) - 1))];
}

float GearBox::bodySpeed() const {
    // A length has no sign, so reversing counts as speed too; 10 m/s gives 36.
    auto* b = getComponent<pf::RigidBody>();
    return b ? glm::length(b->velocity()) * 3.6f : 0.0f;
}

void GearBox::start() {
    auto source = [this](const std::shared_ptr<pf::AudioClip>& clip, float volume) {
        auto* s = object().addComponent<pf::AudioSource>();
        s->loop = true;
        s->clip = clip;
        s->volume = volume;
        s->spatialBlend = kSpatialBlend;
        return s;
    };
    rollAudio = source(rollingSound, 0);
    rollAudio->play();
    engineAudio = source(engineSound, highVolume);
    engineAudio->play();
    skidAudio = source(skidSound, 0.1f);
}

void GearBox::update() {
    speed = bodySpeed();
}

void GearBox::physicsStep() {
    procentPitch = (maxPitch - 1) / 100;
    Transmission();
    if (pointerSpeed)
        pointerSpeed->setLocalRotation(pf::eulerToQuat(pf::Vec3(-0.9f * std::fabs(speed), -90, 0)));
    if (pointerRPM)
        pointerRPM->setLocalRotation(pf::eulerToQuat(pf::Vec3(-70 * (currentPitch - 1), -90, 0)));
    Sound();
}

void GearBox::Transmission() {
    const int n = static_cast<int>(totalSteps.size());
    // The throttle the car itself drives from: the pedal by touch on a phone.
    if (car::acceleratorHeld(object())) {
        if (!shiftinGear && n >= 2) {
            // The span that holds the speed; passing the top of the current gear starts a shift.
            int i = 0;
            float over = 0, span = 1;
            do {
                over = speed - step(i);
                span = step(i + 1) - step(i);
                // In top gear i stops at n - 2, below currentGear, so no further shift starts.
                if (speed >= step(currentGear + 1) && i == currentGear) shiftinGear = true;
                ++i;
            } while (!(speed < step(i) || i >= n - 1));
            // With gears at 0 and 50 km/h and a speed of 30, percent is 60; a maxPitch of 2.4
            // makes the target 1 + 0.014 * 60 = 1.84, and the pitch covers a tenth of the gap per
            // step. Two equal gear speeds would divide by zero, hence the test on span.
            const float percent = span != 0 ? ProcentOfValue(over, span) : 0.0f;
            currentPitch = towards(currentPitch, 1 + procentPitch * percent, 0.1f);
            currentPitch = std::min(currentPitch, maxPitch);
            timeToShift = 0;
        }
    } else {
        currentPitch = towards(currentPitch, 1, 0.05f);
        // Coasting picks the gear afresh from the speed, without starting a shift, up to n - 2; an
        // empty table gives gear 0.
        for (int i = 0;; ++i) {
            currentGear = i;
            if (i + 1 >= n - 1 || speed < step(i + 1)) break;
        }
    }
    if (shiftinGear) {
        if (engineAudio && engineAudio->volume > 0.2f) engineAudio->volume -= 0.05f;
        currentPitch = towards(currentPitch, 1, 0.01f);
        timeToShift += pf::Time::fixedDeltaTime();
        if (timeToShift > kShiftTime) {
            shiftinGear = false;
            currentGear = currentGear + 1;
        }
    }
    if (currentPitch < 1) currentPitch = 1;
    // At 50 km/h and a maxPitch of 2.4 this is 1.7; unlike the engine pitch it has no upper limit.
    rollPitch = 1 + procentPitch * std::trunc(speed);
}

void GearBox::Sound() {
    if (rollAudio) {
        rollAudio->pitch = rollPitch;
        // From 14 km/h up the volume keeps the last value set below that speed.
        if (speed / 20 < 0.7f) rollAudio->volume = speed / 20;
    }
    if (engineAudio) {
        engineAudio->pitch = currentPitch * 0.5f;
        // A sound source's volume stops at 1; the pitch factor goes up to maxPitch.
        if (!shiftinGear && engineAudio->volume < currentPitch)
            engineAudio->volume = std::min(engineAudio->volume + 0.05f, 1.0f);
    }
}

void GearBox::fields(pf::TypeBuilder<GearBox>& t) {
    PF_FIELD(t, car1);
    PF_FIELD(t, pointerSpeed);
    PF_FIELD(t, pointerRPM);
    PF_FIELD(t, maxPitch);
    PF_FIELD(t, totalSteps);
    PF_FIELD(t, rollingSound);
    PF_FIELD(t, engineSound);
    PF_FIELD(t, skidSound);
}
