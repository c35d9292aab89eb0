#include "platform/core/Reflection.h"

// The world subsystem's components and their fields, one line per class.

void registerWorldComponents(pf::TypeRegistry& r) {
    (void)r;
}
