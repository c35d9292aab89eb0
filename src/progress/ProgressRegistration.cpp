#include "platform/core/Reflection.h"
#include "progress/k_GameManager.h"

// The progress subsystem's components and their fields, one line per class.

void registerProgressComponents(pf::TypeRegistry& r) {
    r.add<k_GameManager>("k_GameManager").field("karar", &k_GameManager::karar);
    pf::Statics::add("k_GameManager.totalLevels",
                     [] { return pf::Json(k_GameManager::totalLevels); });
    pf::Statics::add("k_GameManager.levelToLoad",
                     [] { return pf::Json(k_GameManager::levelToLoad); });
}
