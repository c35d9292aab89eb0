#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The ui subsystem's hooks into the frame loop and its components.

namespace pf {

void installUiModule(Engine& engine) {
    (void)engine;
}
void registerUiComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
