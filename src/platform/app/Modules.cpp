#include "platform/app/Engine.h"

// The engine layer's modules, in the order the frame loop calls them. Each subsystem that hooks into
// the loop (physics set-up per scene, GUI, renderer, audio) adds its line here.

namespace pf {

void installModules(Engine& engine) { (void)engine; }

}  // namespace pf
