#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The ads subsystem's hooks into the frame loop and its components.

namespace pf {

void installAdsModule(Engine& engine) {
    (void)engine;
}
void registerAdsComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
