#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "level/k_LevelManager.h"
#include "truck/CarColor.h"
#include "truck/k_BotonEngancharDesenganchar.h"
#include "truck/k_CameraControlyeni.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_EngancheCamion.h"
#include "truck/k_PalancaCambios.h"
#include "truck/k_PedalAcelerador.h"
#include "truck/k_PedalFreno.h"
#include "truck/k_Trailer.h"
#include "truck/k_WheelAlignment.h"
#include "truck/t_kontrol.h"
#include "truck/t_kontrolmobile.h"

// The truck subsystem's components and their fields, in declaration order.

void registerTruckComponents(pf::TypeRegistry& r) {
    using C = k_CamionManejo;
    r.add<C>("k_CamionManejo")
        .field("levelManager", &C::levelManager)
        .field("CenterOfMass", &C::CenterOfMass)
        .field("pano", &C::pano)
        .field("FrontLeftWheel", &C::FrontLeftWheel)
        .field("FrontRightWheel", &C::FrontRightWheel)
        .field("backLeftWheel", &C::backLeftWheel)
        .field("backRightWheel", &C::backRightWheel)
        .field("volante", &C::volante)
        .field("pedalAcelerador", &C::pedalAcelerador)
        .field("pedalFreno", &C::pedalFreno)
        .field("palancaCambios", &C::palancaCambios)
        .field("CrashSound", &C::CrashSound)
        .field("MaxSpeedFwd", &C::MaxSpeedFwd)
        .field("MaxSpeedRev", &C::MaxSpeedRev)
        .field("GearRatio", &C::GearRatio)
        .field("CurrentGear", &C::CurrentGear)
        .field("EngineTorque", &C::EngineTorque)
        .field("MaxEngineRPM", &C::MaxEngineRPM)
        .field("MinEngineRPM", &C::MinEngineRPM)
        .field("BrakeTorque", &C::BrakeTorque)
        .field("EngineRPM", &C::EngineRPM)
        .field("AttachedTrailer", &C::AttachedTrailer);
    r.add<k_PedalAcelerador>("k_PedalAcelerador").field("forward", &k_PedalAcelerador::forward);
    r.add<k_PedalFreno>("k_PedalFreno").field("brake", &k_PedalFreno::brake);
    r.add<k_PalancaCambios>("k_PalancaCambios")
        .field("texturaReverse", &k_PalancaCambios::texturaReverse)
        .field("gTexture", &k_PalancaCambios::gTexture)
        .field("texturaForward", &k_PalancaCambios::texturaForward)
        .field("palancaReversa", &k_PalancaCambios::palancaReversa);
    using M = t_kontrolmobile;
    r.add<M>("t_kontrolmobile")
        .field("deltaPivot", &M::deltaPivot)
        .field("wheelFreeSpeed", &M::wheelFreeSpeed)
        .field("wheelTexture", &M::wheelTexture)
        .field("angle", &M::angle)
        .field("maximumAngle", &M::maximumAngle)
        .field("wheelSize", &M::wheelSize)
        .field("wheelCenter", &M::wheelCenter)
        .field("wheelTempAngle", &M::wheelTempAngle)
        .field("wheelBeingHeld", &M::wheelBeingHeld)
        .field("wheelPosition", &M::wheelPosition)
        .field("touchId", &M::touchId);
    using K = t_kontrol;
    r.add<K>("t_kontrol")
        .field("kolguitext", &K::kolguitext)
        .field("deltaPivot", &K::deltaPivot)
        .field("wheelFreeSpeed", &K::wheelFreeSpeed)
        .field("wheelTexture", &K::wheelTexture)
        .field("wheelPosition", &K::wheelPosition)
        .field("wheelCenter", &K::wheelCenter)
        .field("wheelTempAngle", &K::wheelTempAngle)
        .field("maximumAngle", &K::maximumAngle)
        .field("wheelSize", &K::wheelSize)
        .field("angle", &K::angle)
        .field("wheelBeingHeld", &K::wheelBeingHeld);
    using E = k_EngancheCamion;
    r.add<E>("k_EngancheCamion")
        .field("texturatDesenganchar", &E::texturatDesenganchar)
        .field("permitirEnganchar", &E::permitirEnganchar)
        .field("enganchado", &E::enganchado)
        .field("cfgJoint", &E::cfgJoint)
        .field("engancheCamion", &E::engancheCamion)
        .field("guiEnganche", &E::guiEnganche)
        .field("texturaEnganchar", &E::texturaEnganchar);
    using B = k_BotonEngancharDesenganchar;
    r.add<B>("k_BotonEngancharDesenganchar")
        .field("newCameraPosition", &B::newCameraPosition)
        .field("newCameraPivotPosition", &B::newCameraPivotPosition)
        .field("smoothFollow", &B::smoothFollow)
        .field("truckScript", &B::truckScript)
        .field("engancheAcopladoScript", &B::engancheAcopladoScript);
    r.add<k_Trailer>("k_Trailer")
        .field("levelManager", &k_Trailer::levelManager)
        .field("CrashSound", &k_Trailer::CrashSound);
    using W = k_WheelAlignment;
    r.add<W>("k_WheelAlignment")
        .field("CorrespondingCollider", &W::CorrespondingCollider)
        .field("CorrespondingColliderRotation", &W::CorrespondingColliderRotation)
        .field("SlipPrefab", &W::SlipPrefab)
        .field("cfgJoint", &W::cfgJoint)
        .field("acoplado", &W::acoplado)
        .field("engancheAcoplado", &W::engancheAcoplado)
        .field("RotationValue", &W::RotationValue)
        .field("dust", &W::dust);
    r.add<CarColor>("CarColor")
        .field("car_color", &CarColor::car_color)
        .field("car_main_color", &CarColor::car_main_color)
        .field("car_renderer", &CarColor::car_renderer)
        .field("mat_index", &CarColor::mat_index);
    using Cam = k_CameraControlyeni;
    r.add<Cam>("k_CameraControlyeni")
        .field("tik", &Cam::tik)
        .field("cameramain", &Cam::cameramain)
        .field("camerayukari", &Cam::camerayukari)
        .field("guitexture_camera", &Cam::guitexture_camera)
        .field("degertik", &Cam::degertik);
}
