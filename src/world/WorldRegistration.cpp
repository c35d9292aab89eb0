#include "platform/core/Reflection.h"
#include "world/destroyAfter.h"
#include "world/durdur.h"
#include "world/etrafindadon.h"
#include "world/k_Barrier.h"
#include "world/takip.h"
#include "world/waypointManager.h"

// The world subsystem's components, one line per class (each describes its own fields).

void registerWorldComponents(pf::TypeRegistry& r) {
    r.add<takip>("takip");
    r.add<waypointManager>("waypointManager");
    r.add<etrafindadon>("etrafindadon");
    r.add<destroyAfter>("destroyAfter");
    r.add<durdur>("durdur");
    r.add<k_Barrier>("k_Barrier");
}
