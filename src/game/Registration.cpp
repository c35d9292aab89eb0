/*
 * Hands the one global type registry to nine subsystem functions in turn, the platform's first.
 * They are declared here by hand instead of through headers, so renaming one or changing its
 * parameters in its own folder shows up only as a link error.
 */
#include "game/Registration.h"

#include "platform/core/Reflection.h"

// One registration list per subsystem; each lives in its own folder.
void registerPlatformComponents(pf::TypeRegistry& r);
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
    registerPlatformComponents(r);
    registerProgressComponents(r);
    registerLevelComponents(r);
    registerTruckComponents(r);
    registerWorldComponents(r);
    registerMenusComponents(r);
    registerAdsComponents(r);
    registerCarrigComponents(r);
    registerAidsComponents(r);
}
