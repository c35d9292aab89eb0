#pragma once
// Flies its object along WaypointCam's route: turns smoothly toward the current waypoint, moves
// along its forward axis, and goes on to the next waypoint within `magnitudeMax`; the route loops.

#include "platform/core/Reflection.h"

class FlyCam : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<FlyCam>& t);
    float rotateSpeed = 1;    // turning rate factor (per second)
    float moveSpeed = 10;     // world units per second
    float magnitudeMax = 10;  // distance at which the current waypoint counts as reached

    void update() override;

  private:
    friend void registerAidsComponents(pf::TypeRegistry& r);
    int currentWaypoint = 0;  // index into WaypointCam::waypoints
};
