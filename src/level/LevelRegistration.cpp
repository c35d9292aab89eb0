#include "platform/core/Reflection.h"

// The level subsystem's components and their fields, one line per class.

void registerLevelComponents(pf::TypeRegistry& r) {
    (void)r;
}
