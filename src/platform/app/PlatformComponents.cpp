#include "platform/app/PlatformComponents.h"

#include "platform/anim/AnimModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

// The engine layer's own components (sprites, labels, colliders, cameras, ...); each subsystem's
// list lives in its own folder.

namespace pf {

void registerPlatformComponents(TypeRegistry& r) {
    registerUiComponents(r);
    registerPhysicsComponents(r);
    registerRenderComponents(r);
    registerAudioComponents(r);
    registerAnimComponents(r);
}

}  // namespace pf
