#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The net subsystem's hooks into the frame loop and its components.

namespace pf {

void installNetModule(Engine& engine) {
    (void)engine;
}
void registerNetComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
