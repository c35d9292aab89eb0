#include "game/Registration.h"

#include "platform/core/Reflection.h"

void registerPlatformComponents(pf::TypeRegistry& r);

void registerGameComponents() {
    pf::TypeRegistry& r = pf::TypeRegistry::global();
    registerPlatformComponents(r);
}
