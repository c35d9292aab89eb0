/*
 * Enters the truck's components in the type registry, each under a text name spelled exactly like
 * its class. The component headers only forward-declare types such as pf::FollowCamera and
 * pf::AudioClip, and the includes here bring in the full definitions.
 */
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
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

// The truck subsystem's components, one line per class (each describes its own fields).

void registerTruckComponents(pf::TypeRegistry& r) {
    r.add<k_CamionManejo>("k_CamionManejo");
    r.add<k_PedalAcelerador>("k_PedalAcelerador");
    r.add<k_PedalFreno>("k_PedalFreno");
    r.add<k_PalancaCambios>("k_PalancaCambios");
    // This is the type k_CamionManejo refers to as volante and takes its steering angle from;
    // t_kontrol below is a separate class that the truck does not refer to.
    r.add<t_kontrolmobile>("t_kontrolmobile");
    r.add<t_kontrol>("t_kontrol");
    r.add<k_EngancheCamion>("k_EngancheCamion");
    r.add<k_BotonEngancharDesenganchar>("k_BotonEngancharDesenganchar");
    r.add<k_Trailer>("k_Trailer");
    r.add<k_WheelAlignment>("k_WheelAlignment");
    // Adding a class here also needs its header above, since add is instantiated with the type
    // itself.
    r.add<CarColor>("CarColor");
    r.add<k_CameraControlyeni>("k_CameraControlyeni");
}
