#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The render subsystem's hooks into the frame loop and its components.

namespace pf {

void installRenderModule(Engine& engine) {
    (void)engine;
}
void registerRenderComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
