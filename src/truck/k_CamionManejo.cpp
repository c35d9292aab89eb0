/*
 * Turns the driver's controls into wheel forces on each physics step and reports a win or a crash.
 * physicsStep() hands the wheel and body speeds to driveStep(), which works out the engine speed,
 * lets shiftGears() choose the gear and then writes pitch, drive, brake and steering. Pedals,
 * lever and steering wheel are only read here. The trigger and contact handlers stand apart from
 * that chain and do nothing once k_LevelManager::gameEnded is set.
 */
#include "truck/k_CamionManejo.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "level/k_LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/WorldText.h"
#include "platform/store/SettingsStore.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/k_PedalFreno.h"
#include "truck/t_kontrolmobile.h"
#include "progress/SettingsKeys.h"

namespace {
// Things the truck may touch without crashing.
constexpr std::array<const char*, 10> kHarmless = {
    "Bridge", "road", "durdur", "odun", "yon", "Ground", "Terrain", "yuk", "kaya", "Acoplado"};
}  // namespace

bool k_CamionManejo::harmless(const std::string& name) {
    return std::any_of(kHarmless.begin(), kHarmless.end(),
                       [&](const char* n) { return name == n; });
}

void k_CamionManejo::start() {
    // Either component may be absent: each later use of these two checks first.
    body_ = getComponent<pf::RigidBody>();
    sound_ = getComponent<pf::AudioSource>();
    if (pano) {
        // The player's own text in every language; without one, the Turkish default (English
        // players get a blank sign).
        const std::string yazi = pf::Settings::getString(keys::kTruckText, "");
        if (!yazi.empty())
            pano->text = yazi;
        else
            pano->text = pf::Settings::getString(keys::kLanguage) == "eng" ? "" : "Baba Yorgun";
    }
    if (body_ && CenterOfMass) body_->setCenterOfMass(CenterOfMass->localPosition);
}

void k_CamionManejo::physicsStep() {
    const float speed = body_ ? glm::length(body_->velocity()) : 0.0f;
    driveStep(FrontLeftWheel->rpm(), FrontRightWheel->rpm(), speed);
}

void k_CamionManejo::driveStep(float rpmLeft, float rpmRight, float speed) {
    // Mean front wheel rpm times the ratio: 100 and 120 rpm at ratio 10 give 1100. The gear is the
    // one left by the previous step, and the value is not recomputed after the shift below, so a
    // new gear reaches the pitch one step later. CurrentGear must be a valid index into GearRatio.
    EngineRPM = (rpmLeft + rpmRight) * 0.5f * GearRatio[static_cast<size_t>(CurrentGear)];
    shiftGears(rpmLeft);

    // Standing still gives 1 and the cap is 2; with MaxEngineRPM 3000, 1500 rpm gives 1.5. The
    // fabs keeps the pitch from falling below 1 when the wheels roll backwards.
    pitch_ = std::min(std::fabs(EngineRPM / MaxEngineRPM) + 1.0f, 2.0f);
    if (sound_) sound_->pitch = pitch_;

    // Looked up after shiftGears(), which may have changed CurrentGear.
    const float ratio = GearRatio[static_cast<size_t>(CurrentGear)];
    // The ratio divides, so a larger one pulls less: 400 / 10 with `forward` at 1 gives 40, which
    // becomes 800 on the back left wheel and 1200 on the other three in forward.
    const float t = EngineTorque / ratio * static_cast<float>(pedalAcelerador->forward);
    auto cutDrive = [this] {
        backRightWheel->motorTorque = 0;
        backLeftWheel->motorTorque = 0;
        FrontLeftWheel->motorTorque = 0;
        FrontRightWheel->motorTorque = 0;
    };
    if (!palancaCambios->palancaReversa) {
        backLeftWheel->motorTorque = t * 20;
        backRightWheel->motorTorque = t * 30;
        FrontLeftWheel->motorTorque = t * 30;
        FrontRightWheel->motorTorque = t * 30;
        // The limit cuts the drive but does not brake, so a slope can still carry the truck past
        // it. It has to follow the assignments above, because it overwrites them.
        if (speed > static_cast<float>(MaxSpeedFwd)) cutDrive();
    } else {
        // The front wheels keep whatever torque the last forward step left them.
        backLeftWheel->motorTorque = t * -15;
        backRightWheel->motorTorque = t * -15;
        if (speed > static_cast<float>(MaxSpeedRev)) cutDrive();
    }

    // Independent of the drive torque: with both pedals pressed the wheels get both.
    const float brake = BrakeTorque * static_cast<float>(pedalFreno->brake);
    FrontLeftWheel->brakeTorque = brake;
    FrontRightWheel->brakeTorque = brake;
    backLeftWheel->brakeTorque = brake;
    backRightWheel->brakeTorque = brake;

    // One twelfth of the wheel's angle with the sign turned: 240 degrees steer by -20.
    const float steer = volante->angle / -12.0f;
    FrontLeftWheel->steerAngle = steer;
    FrontRightWheel->steerAngle = steer;
}

void k_CamionManejo::ShiftGears() {
    shiftGears(FrontLeftWheel->rpm());
}

// Tries the ratios against the left wheel's rpm and keeps the current gear if none fits. Take
// ratios 10, 6 and 4 with limits 1000 and 3000. At 400 rpm in gear 0 the engine is at 4000, and
// the first product below 3000 is 400 * 6 = 2400, so gear 1.
void k_CamionManejo::shiftGears(float rpm) {
    const int n = static_cast<int>(GearRatio.size());
    if (EngineRPM >= MaxEngineRPM) {
        for (int i = 0; i < n; ++i)
            if (rpm * GearRatio[static_cast<size_t>(i)] < MaxEngineRPM) {
                CurrentGear = i;
                break;
            }
    }
    // Searched from the top gear down: at 200 rpm in gear 2 of that example, 800 is too low and
    // 200 * 6 = 1200 fits, so gear 1. With wheels at rest or rolling backwards no positive ratio
    // gets above the limit, and the gear stays.
    if (EngineRPM <= MinEngineRPM) {
        for (int j = n - 1; j >= 0; --j)
            if (rpm * GearRatio[static_cast<size_t>(j)] > MinEngineRPM) {
                CurrentGear = j;
                break;
            }
    }
}

void k_CamionManejo::onTriggerEnter(pf::Collider& other) {
    if (other.name() == "WinPoint" && !k_LevelManager::gameEnded) levelManager->Win();
}

void k_CamionManejo::onContactBegin(const pf::Contact& contact) {
    if (!contact.collider || harmless(contact.collider->name())) return;
    // Checked before the sound, so contacts after the end of the level stay silent.
    if (k_LevelManager::gameEnded) return;
    if (sound_) sound_->playOneShot(CrashSound);
    levelManager->GameOver("Oh no, you have crashed !!");
}

// The references marked required are used above without a null check; CenterOfMass and `pano` are
// tested first.
void k_CamionManejo::fields(pf::TypeBuilder<k_CamionManejo>& t) {
    PF_REQUIRED(t, levelManager);
    PF_FIELD(t, CenterOfMass);
    PF_FIELD(t, pano);
    PF_REQUIRED(t, FrontLeftWheel);
    PF_REQUIRED(t, FrontRightWheel);
    PF_REQUIRED(t, backLeftWheel);
    PF_REQUIRED(t, backRightWheel);
    PF_REQUIRED(t, volante);
    PF_REQUIRED(t, pedalAcelerador);
    PF_REQUIRED(t, pedalFreno);
    PF_REQUIRED(t, palancaCambios);
    PF_FIELD(t, CrashSound);
    PF_FIELD(t, MaxSpeedFwd);
    PF_FIELD(t, MaxSpeedRev);
    PF_REQUIRED(t, GearRatio);
    PF_FIELD(t, CurrentGear);
    PF_FIELD(t, EngineTorque);
    PF_FIELD(t, MaxEngineRPM);
    PF_FIELD(t, MinEngineRPM);
    PF_FIELD(t, BrakeTorque);
    PF_FIELD(t, EngineRPM);
    PF_FIELD(t, AttachedTrailer);
}
