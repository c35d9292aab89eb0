#include "platform/core/Reflection.h"

// The engine layer's own components (sprites, labels, colliders, cameras, ...), one line per
// subsystem's registration list.

void registerPlatformComponents(pf::TypeRegistry& r) { (void)r; }
