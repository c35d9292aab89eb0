#include "carrig/GearBox.h"
#include "carrig/cameracontrol.h"
#include "carrig/car.h"
#include "carrig/carCamera.h"
#include "carrig/collisionSound.h"
#include "carrig/fren.h"
#include "carrig/gaz.h"
#include "carrig/hands.h"
#include "carrig/help.h"
#include "carrig/poleCamera.h"
#include "carrig/skidMarks.h"
#include "carrig/steeringwheel.h"
#include "carrig/vites.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
#include "platform/physics/PhysicsWheel.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"

// The carrig subsystem's components and their public fields, in declaration order.

void registerCarrigComponents(pf::TypeRegistry& r) {
    r.add<car>("car")
        .field("palancaCambios", &car::palancaCambios)
        .field("gazver", &car::gazver)
        .field("frenver", &car::frenver)
        .field("kol", &car::kol)
        .field("centerOfMass", &car::centerOfMass)
        .field("steerWheel", &car::steerWheel)
        .field("steerAngle", &car::steerAngle)
        .field("cam", &car::cam)
        .field("backLights", &car::backLights)
        .field("hands", &car::hands)
        .field("color", &car::color)
        .field("Cdrag", &car::Cdrag)
        .field("Fdrag", &car::Fdrag)
        .field("maxTorque", &car::maxTorque)
        .field("maxBrakeTorque", &car::maxBrakeTorque)
        .field("MaxWheelRotateAngle", &car::MaxWheelRotateAngle)
        .field("lowestSpeedAtSteer", &car::lowestSpeedAtSteer)
        .field("lowSpeedSteerAngle", &car::lowSpeedSteerAngle)
        .field("highSpeedSteerAngle", &car::highSpeedSteerAngle)
        .field("torque", &car::torque)
        .field("steerWheelAngle", &car::steerWheelAngle)
        .field("steerWheelRotateFactor", &car::steerWheelRotateFactor)
        .field("braked", &car::braked)
        .field("WheelFrontRight", &car::WheelFrontRight)
        .field("WheelFrontLeft", &car::WheelFrontLeft)
        .field("WheelRearRight", &car::WheelRearRight)
        .field("WheelRearLeft", &car::WheelRearLeft)
        .field("wheelFR", &car::wheelFR)
        .field("wheelFL", &car::wheelFL)
        .field("wheelRR", &car::wheelRR)
        .field("wheelRL", &car::wheelRL)
        .field("speed", &car::speed);
    r.add<gaz>("gaz")
        .field("forward", &gaz::forward)
        .field("guitexture_pause", &gaz::guitexture_pause);
    r.add<fren>("fren")
        .field("brake", &fren::brake)
        .field("guitexture_pause", &fren::guitexture_pause);
    r.add<vites>("vites")
        .field("texturaReverse", &vites::texturaReverse)
        .field("gTexture", &vites::gTexture)
        .field("texturaForward", &vites::texturaForward)
        .field("palancaReversa", &vites::palancaReversa);
    r.add<GearBox>("GearBox")
        .field("car1", &GearBox::car1)
        .field("pointerSpeed", &GearBox::pointerSpeed)
        .field("pointerRPM", &GearBox::pointerRPM)
        .field("maxPitch", &GearBox::maxPitch)
        .field("totalSteps", &GearBox::totalSteps)
        .field("rollingSound", &GearBox::rollingSound)
        .field("engineSound", &GearBox::engineSound)
        .field("skidSound", &GearBox::skidSound);
    using W = steeringwheel;
    r.add<W>("steeringwheel")
        .field("UI_Element", &W::UI_Element)
        .field("maximumSteeringAngle", &W::maximumSteeringAngle)
        .field("wheelReleasedSpeed", &W::wheelReleasedSpeed)
        .field("wheelAngle", &W::wheelAngle);
    using S = skidMarks;
    r.add<S>("skidMarks")
        .field("skidSound", &S::skidSound)
        .field("bumpSound", &S::bumpSound)
        .field("bumpMinForce", &S::bumpMinForce)
        .field("bumpMaxForse", &S::bumpMaxForse)
        .field("car1", &S::car1)
        .field("minToSlip", &S::minToSlip)
        .field("rear", &S::rear)
        .field("skidAt", &S::skidAt)
        .field("markWidth", &S::markWidth)
        .field("skidMaterial", &S::skidMaterial)
        .field("skidSmoke", &S::skidSmoke)
        .field("currentfrictionValue", &S::currentfrictionValue);
    using CS = collisionSound;
    r.add<CS>("collisionSound")
        .field("middleSound", &CS::middleSound)
        .field("greatSound", &CS::greatSound)
        .field("middleDamage", &CS::middleDamage)
        .field("greatDamage", &CS::greatDamage)
        .field("sparks", &CS::sparks);
    r.add<poleCamera>("poleCamera")
        .field("target", &poleCamera::target)
        .field("poles", &poleCamera::poles)
        .field("height", &poleCamera::height);
    using CC = carCamera;
    r.add<CC>("carCamera")
        .field("target", &CC::target)
        .field("height", &CC::height)
        .field("positionDamping", &CC::positionDamping)
        .field("velocityDamping", &CC::velocityDamping)
        .field("distance", &CC::distance)
        .field("ignoreLayers", &CC::ignoreLayers);
    r.add<cameracontrol>("cameracontrol")
        .field("cam", &cameracontrol::cam)
        .field("hands", &cameracontrol::hands)
        .field("forward", &cameracontrol::forward)
        .field("guitexture_pause", &cameracontrol::guitexture_pause);
    r.add<help>("help");
    using Hd = hands;
    r.add<Hd>("hands")
        .field("leftIkTarget", &Hd::leftIkTarget)
        .field("leftIkTarget2", &Hd::leftIkTarget2)
        .field("leftIkTarget3", &Hd::leftIkTarget3)
        .field("leftIkTarget4", &Hd::leftIkTarget4)
        .field("leftIkTarget5", &Hd::leftIkTarget5)
        .field("rightIkTarget", &Hd::rightIkTarget)
        .field("rightIkTarget2", &Hd::rightIkTarget2)
        .field("rightIkTarget3", &Hd::rightIkTarget3)
        .field("rightIkTarget4", &Hd::rightIkTarget4)
        .field("rightIkTarget5", &Hd::rightIkTarget5)
        .field("hintLeft", &Hd::hintLeft)
        .field("hintRight", &Hd::hintRight);
}
