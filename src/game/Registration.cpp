#include "game/Registration.h"

#include "game/VehicleMeshes.h"
#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "progress/SceneNames.h"
#include "progress/SettingsKeys.h"

// One registration list per subsystem; each lives in its own folder.
void registerProgressComponents(pf::TypeRegistry& r);
void registerLevelComponents(pf::TypeRegistry& r);
void registerTruckComponents(pf::TypeRegistry& r);
void registerWorldComponents(pf::TypeRegistry& r);
void registerMenusComponents(pf::TypeRegistry& r);
void registerAdsComponents(pf::TypeRegistry& r);
void registerCarrigComponents(pf::TypeRegistry& r);
void registerAidsComponents(pf::TypeRegistry& r);

void registerGameComponents() {
    pf::TypeRegistry& r = pf::TypeRegistry::global();
    registerProgressComponents(r);
    registerLevelComponents(r);
    registerTruckComponents(r);
    registerWorldComponents(r);
    registerMenusComponents(r);
    registerAdsComponents(r);
    registerCarrigComponents(r);
    registerAidsComponents(r);
    addVehicleMeshes();  // found by name like the primitives
    // A missing or refused scene leads to the level-select page rather than a blank screen.
    pf::SceneManager::setFallbackScene(scenes::kLevelSelect);
    pf::SettingsStore::setLanguageKey(keys::kLanguage);
}
