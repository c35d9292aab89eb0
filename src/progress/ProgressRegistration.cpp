#include "platform/core/Reflection.h"

// The progress subsystem's components and their fields, one line per class.

void registerProgressComponents(pf::TypeRegistry& r) {
    (void)r;
}
