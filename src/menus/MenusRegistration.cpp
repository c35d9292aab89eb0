#include "platform/core/Reflection.h"

// The menus subsystem's components and their fields, one line per class.

void registerMenusComponents(pf::TypeRegistry& r) {
    (void)r;
}
