#include "platform/core/Reflection.h"

// The aids subsystem's components and their fields, one line per class.

void registerAidsComponents(pf::TypeRegistry& r) {
    (void)r;
}
