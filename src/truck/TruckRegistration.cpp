#include "platform/core/Reflection.h"

// The truck subsystem's components and their fields, one line per class.

void registerTruckComponents(pf::TypeRegistry& r) {
    (void)r;
}
