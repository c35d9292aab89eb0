#include "platform/core/Reflection.h"

// The carrig subsystem's components and their fields, one line per class.

void registerCarrigComponents(pf::TypeRegistry& r) {
    (void)r;
}
