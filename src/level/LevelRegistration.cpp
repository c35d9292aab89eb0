/*
 * Ties each level component class to the string that scene files use for it, in the registry that
 * registerGameComponents passes in.
 */
#include "level/CountdownPlacement.h"
#include "level/finish.h"
#include "level/k_BotonesResultado.h"
#include "level/k_LevelManager.h"
#include "level/k_LevelManagerGAmeover.h"
#include "level/k_LevelManagerwin.h"
#include "level/k_LoadLevel.h"
#include "level/k_LoadLevelButton.h"
#include "level/k_SceneLoad.h"
#include "level/k_yeredustu.h"
#include "level/watchadstime.h"
#include "level/yasak.h"
#include "level/z_cameraakontrol.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

// The level subsystem's components, one line per class (each describes its own fields).

void registerLevelComponents(pf::TypeRegistry& r) {
    // The text is the lookup name: changing it alone would leave scenes that use the old spelling
    // without a match.
    r.add<k_LevelManager>("k_LevelManager");

    r.add<finish>("finish");
    r.add<yasak>("yasak");
    r.add<k_yeredustu>("k_yeredustu");

    r.add<k_BotonesResultado>("k_BotonesResultado");
    r.add<z_cameraakontrol>("z_cameraakontrol");

    r.add<k_LoadLevelButton>("k_LoadLevelButton");
    r.add<k_LoadLevel>("k_LoadLevel");
    r.add<k_SceneLoad>("k_SceneLoad");

    r.add<k_LevelManagerwin>("k_LevelManagerwin");

    r.add<k_LevelManagerGAmeover>("k_LevelManagerGAmeover");

    r.add<watchadstime>("watchadstime");
    // Works on the sprite rect that k_BotonesResultado lays out, so a countdown using both needs
    // both entries in this list.
    r.add<CountdownPlacement>("CountdownPlacement");
}
