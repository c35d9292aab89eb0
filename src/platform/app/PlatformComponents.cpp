#include "platform/core/Reflection.h"

// The engine layer's own components (sprites, labels, colliders, cameras, ...); each subsystem's
// list lives in its own folder.

namespace pf {
void registerUiComponents(TypeRegistry& r);
void registerPhysicsComponents(TypeRegistry& r);
void registerRenderComponents(TypeRegistry& r);
void registerAudioComponents(TypeRegistry& r);
void registerNetComponents(TypeRegistry& r);
void registerAnimComponents(TypeRegistry& r);
}  // namespace pf

void registerPlatformComponents(pf::TypeRegistry& r) {
    pf::registerUiComponents(r);
    pf::registerPhysicsComponents(r);
    pf::registerRenderComponents(r);
    pf::registerAudioComponents(r);
    pf::registerNetComponents(r);
    pf::registerAnimComponents(r);
}
