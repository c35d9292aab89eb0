#pragma once
// Design aid for a route: in an editor's scene view it marks its own object and every object below
// it with a green sphere of radius 1 and one of radius 0.5. The game has no scene view, so at run
// time it does nothing; markers() lists what an editor would draw.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class waypointManager : public pf::Component {
  public:
    struct Marker {
        pf::Vec3 position;
        float radius;
        pf::Color color;
    };
    /// Two green spheres (radius 1, then 0.5) per object, this one first, then its descendants
    /// depth first.
    std::vector<Marker> markers() const;
};
