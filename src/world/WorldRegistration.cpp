#include "platform/core/Reflection.h"
#include "world/destroyAfter.h"
#include "world/durdur.h"
#include "world/etrafindadon.h"
#include "world/k_Barrier.h"
#include "world/takip.h"
#include "world/waypointManager.h"

// The world subsystem's components and their fields, one line per class.

void registerWorldComponents(pf::TypeRegistry& r) {
    r.add<takip>("takip")
        .field("spawnPoints", &takip::spawnPoints)
        .field("waypoint", &takip::waypoint)
        .field("mesafe", &takip::mesafe)
        .field("sayac", &takip::sayac)
        .field("hizii", &takip::hizii)
        .field("dur", &takip::dur);
    r.add<waypointManager>("waypointManager");
    r.add<etrafindadon>("etrafindadon").field("target", &etrafindadon::target);
    r.add<destroyAfter>("destroyAfter")
        .field("destroyTime", &destroyAfter::destroyTime)
        .field("timer", &destroyAfter::timer);
    r.add<durdur>("durdur");
    r.add<k_Barrier>("k_Barrier")
        .field("barrierTube", &k_Barrier::barrierTube)
        .field("timeUp", &k_Barrier::timeUp)
        .field("timeDown", &k_Barrier::timeDown)
        .field("waiting", &k_Barrier::waiting)
        .field("barrierState", &k_Barrier::barrierState)
        .field("gameEnded", &k_Barrier::gameEnded);
}
