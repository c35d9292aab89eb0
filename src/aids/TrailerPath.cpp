#include "aids/TrailerPath.h"

#include <algorithm>
#include <cmath>

namespace aids {

namespace {
// Heading as an angle clockwise from +z, the world's forward: its direction is (sin, cos).
pf::Vec2 along(float heading) {
    return {std::sin(heading), std::cos(heading)};
}
pf::Vec2 normalised(pf::Vec2 v, pf::Vec2 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}
}  // namespace

std::vector<pf::Vec2> predictReverse(const Rig& rig, const PathOptions& o) {
    const pf::Vec2 axis = rig.frontAxle - rig.rearAxle;
    const float wheelbase = std::max(glm::length(axis), 0.5f);
    float heading = std::atan2(axis.x, axis.y);
    const float turn = std::tan(glm::radians(std::clamp(rig.steer, -80.0f, 80.0f))) / wheelbase;

    // The kingpin in the truck's frame (sideways to the right, forwards), from the rear axle.
    const pf::Vec2 fwd0 = along(heading), right0{fwd0.y, -fwd0.x};
    const pf::Vec2 pin = rig.kingpin - rig.rearAxle;
    const float pinRight = glm::dot(pin, right0), pinAhead = glm::dot(pin, fwd0);
    const float trailerLength = std::max(glm::length(rig.kingpin - rig.trailerAxle), 0.5f);

    pf::Vec2 rear = rig.rearAxle;
    pf::Vec2 trailer = rig.trailerAxle;
    auto tracked = [&] { return rig.hitched ? trailer : rear; };

    std::vector<pf::Vec2> out{tracked()};
    float sinceLast = 0;
    const int steps = std::max(o.steps, 1);
    const float ds = -o.distance / static_cast<float>(steps);  // backwards
    for (int i = 0; i < steps; ++i) {
        const pf::Vec2 before = tracked();
        // Midpoint heading: the arc is followed closely even in few steps.
        rear += along(heading + 0.5f * ds * turn) * ds;
        heading += ds * turn;
        if (rig.hitched) {
            const pf::Vec2 f = along(heading), r{f.y, -f.x};
            const pf::Vec2 kingpin = rear + r * pinRight + f * pinAhead;
            trailer = kingpin + normalised(trailer - kingpin, -f) * trailerLength;
        }
        sinceLast += glm::length(tracked() - before);
        if (sinceLast >= o.spacing || i == steps - 1) {
            out.push_back(tracked());
            sinceLast = 0;
        }
    }
    return out;
}

}  // namespace aids
