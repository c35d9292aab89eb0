#pragma once
// Holds the route of every FlyCam: its own object and every object below it, in hierarchy order,
// collected when its object becomes active. `draw` and `WaypointsColor` mark the route in an
// editor's scene view; this engine has none, so they only travel with the scene data.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class WaypointCam : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<WaypointCam>& t);
    pf::Color WaypointsColor{1, 0, 0, 1};
    bool draw = false;

    /// The route shared by every FlyCam (the holder first); points destroyed since read as
    /// empty until `route()` drops them.
    static inline std::vector<pf::Ref<pf::Object>> waypoints;
    /// The route without its destroyed points.
    static const std::vector<pf::Ref<pf::Object>>& route();

    void onEnable() override;
    void onDestroy() override;

    /// The holder's object and everything below it, depth first in child order.
    static std::vector<pf::Ref<pf::Object>> collect(pf::Object& holder);
};
