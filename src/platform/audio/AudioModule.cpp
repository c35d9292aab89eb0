#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The audio subsystem's hooks into the frame loop and its components.

namespace pf {

void installAudioModule(Engine& engine) {
    (void)engine;
}
void registerAudioComponents(TypeRegistry& r) {
    (void)r;
}

}  // namespace pf
