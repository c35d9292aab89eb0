#include "aids/TrailerPath.h"

#include <algorithm>
#include <cmath>

namespace aids {

namespace {
pf::Vec2 normalised(pf::Vec2 v, pf::Vec2 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}
// A direction turned by `c`, `s` (the cosine and sine of an angle, clockwise from above; a
// direction (sin h, cos h) has the heading h from +z).
pf::Vec2 turned(pf::Vec2 d, float c, float s) {
    return {d.x * c + d.y * s, -d.x * s + d.y * c};
}
}  // namespace

std::vector<pf::Vec2> predictReverse(const Rig& rig, const PathOptions& o) {
    const pf::Vec2 axis = rig.frontAxle - rig.rearAxle;
    const float wheelbase = std::max(glm::length(axis), 0.5f);
    const float turn = std::tan(glm::radians(std::clamp(rig.steer, -80.0f, 80.0f))) / wheelbase;

    // The truck's heading as a direction, turned by the same angle every step (no sine or
    // cosine in the loop).
    pf::Vec2 fwd = normalised(axis, {0, 1});
    const int steps = std::max(o.steps, 1);
    const float ds = -o.distance / static_cast<float>(steps);  // backwards
    const float step = ds * turn;
    const float cStep = std::cos(step), sStep = std::sin(step);
    const float cHalf = std::cos(step * 0.5f), sHalf = std::sin(step * 0.5f);

    // The kingpin in the truck's frame (sideways to the right, forwards), from the rear axle.
    const pf::Vec2 pin = rig.kingpin - rig.rearAxle;
    const pf::Vec2 right0{fwd.y, -fwd.x};
    const float pinRight = glm::dot(pin, right0), pinAhead = glm::dot(pin, fwd);
    const float trailerLength = std::max(glm::length(rig.kingpin - rig.trailerAxle), 0.5f);

    pf::Vec2 rear = rig.rearAxle;
    pf::Vec2 trailer = rig.trailerAxle;
    auto tracked = [&] { return rig.hitched ? trailer : rear; };

    std::vector<pf::Vec2> out{tracked()};
    float sinceLast = 0;
    for (int i = 0; i < steps; ++i) {
        const pf::Vec2 before = tracked();
        // Along the heading halfway through the step: the arc is followed closely.
        rear += turned(fwd, cHalf, sHalf) * ds;
        fwd = turned(fwd, cStep, sStep);
        if (rig.hitched) {
            const pf::Vec2 r{fwd.y, -fwd.x};
            const pf::Vec2 kingpin = rear + r * pinRight + fwd * pinAhead;
            trailer = kingpin + normalised(trailer - kingpin, -fwd) * trailerLength;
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
