#pragma once
// Where the truck, or its trailer, goes while reversing with the steering held as it is: the
// kinematic model of a tractor and semi-trailer on the ground plane (x, z), no tyre slip.
//
// The truck turns about a point on its rear axle's line: its heading changes by tan(steer) / L
// per metre that the rear axle travels (L the wheelbase). The kingpin rides fixed on the truck;
// the trailer's axle follows it at its own length, always moving along the trailer (the tractrix
// of its kingpin). Integrated in a few hundred small steps, the trailer's path shows a
// jack-knife coming before it happens.

#include <vector>

#include "platform/core/Math.h"

namespace aids {

/// The rig as it stands, world metres on the ground plane (x, z) and degrees.
struct Rig {
    pf::Vec2 rearAxle{0.0f};  // the truck's rear axle's middle
    pf::Vec2 frontAxle{0.0f, 1.0f};
    float steer = 0;  // the front wheels' angle, positive to the right (clockwise from above)
    bool hitched = false;
    pf::Vec2 kingpin{0.0f};      // hitched: where the trailer hangs on the truck
    pf::Vec2 trailerAxle{0.0f};  // hitched: the trailer's axle's middle
};

struct PathOptions {
    float distance = 8;     // metres the truck's rear axle travels backwards
    int steps = 400;        // integration steps over that distance
    float spacing = 0.25f;  // metres between the points returned, along the point's own way
};

/// The path of the truck's rear axle's middle, or of the trailer's axle's middle when hitched,
/// from where it stands now: a point every `spacing` metres of its travel and the last one.
std::vector<pf::Vec2> predictReverse(const Rig& rig, const PathOptions& options = {});

}  // namespace aids
