#include "platform/core/Reflection.h"

// The ads subsystem's components and their fields, one line per class.

void registerAdsComponents(pf::TypeRegistry& r) {
    (void)r;
}
