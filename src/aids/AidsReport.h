#pragma once
// What the driving aids show this frame, for the headless dump's top-level "aids" object:
//
//   "aids": { "task": "the card's text" | null,
//             "beacon": [x, y, z] | null,              the world point marked
//             "guide": [[x, y, z], ...],               the predicted path; [] when not reversing
//             "sensor": { "distance": m | null, "interval": s | null },
//             "hit": "path/of/the/object" | null }     flashed after a crash
//
// Each aid writes its own part every frame and clears it when its component goes, so a scene
// without aids dumps the empty values.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace aids {

struct Report {
    std::optional<std::string> task;
    std::optional<pf::Vec3> beacon;
    std::vector<pf::Vec3> guide;
    std::optional<float> sensorDistance, sensorInterval;
    std::optional<std::string> hit;
};

/// The one report of the running scene.
Report& report();
/// Adds the "aids" section to the dump (once, at registration).
void installReport();

}  // namespace aids
