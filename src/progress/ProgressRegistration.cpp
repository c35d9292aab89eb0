#include "platform/core/Reflection.h"
#include "progress/k_GameManager.h"

// The progress subsystem's components, one line per class (each describes its own fields).

void registerProgressComponents(pf::TypeRegistry& r) {
    r.add<k_GameManager>("k_GameManager");
}
