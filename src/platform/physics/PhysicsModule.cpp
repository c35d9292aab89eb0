#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The physics subsystem's hooks into the frame loop and its components.

namespace pf {

void installPhysicsModule(Engine& engine) {
    (void)engine;
}
void registerPhysicsComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
