#pragma once
// Waypoint follower of a traffic vehicle: drives a loop through the children of `spawnPoints`,
// turning gently towards the next point, until it runs into a stop marker named "durdur".
// It moves its own transform every frame; it is not physically driven.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class takip : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<takip>& t);
    /// The route: its direct children, in order, are the waypoints.
    pf::Ref<pf::Object> spawnPoints;
    std::vector<pf::Ref<pf::Object>> waypoint;  // filled at start
    float mesafe = 0;                           // distance to the current waypoint, metres
    int sayac = 0;                              // index of the current waypoint
    /// Speed divisor: 1 / hizii metres per frame (per frame, not per second).
    float hizii = 2.8f;
    bool dur = false;  // stopped for good

    void start() override;
    void update() override;
    void onContactBegin(const pf::Contact& contact) override;

  private:
    uint64_t checkedAt_ = ~uint64_t{0};  // the handle table's releases when the route was checked
};
