/*
 * Enters the car rig's component classes into the registry passed in, each under a string equal to
 * its class name. A class without a line here is not registered by this function.
 */
#include "carrig/GearBox.h"
#include "carrig/cameracontrol.h"
#include "carrig/car.h"
#include "carrig/carCamera.h"
#include "carrig/collisionSound.h"
#include "carrig/fren.h"
#include "carrig/gaz.h"
#include "carrig/hands.h"
#include "carrig/help.h"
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

// The carrig subsystem's components, one line per class (each describes its own fields).

void registerCarrigComponents(pf::TypeRegistry& r) {
    // The name is a literal, separate from the C++ type: renaming a class leaves its registered
    // name unchanged until the string is edited too.
    r.add<car>("car");
    r.add<gaz>("gaz");
    r.add<fren>("fren");
    r.add<vites>("vites");
    r.add<GearBox>("GearBox");
    r.add<steeringwheel>("steeringwheel");
    r.add<skidMarks>("skidMarks");
    r.add<collisionSound>("collisionSound");
    r.add<carCamera>("carCamera");
    r.add<cameracontrol>("cameracontrol");
    r.add<help>("help");
    r.add<hands>("hands");
}
