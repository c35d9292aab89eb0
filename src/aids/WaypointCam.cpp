#include "aids/WaypointCam.h"

#include "platform/core/Reflection.h"

#include <algorithm>

namespace {
void addTree(pf::Object& o, std::vector<pf::Ref<pf::Object>>& out) {
    out.push_back(&o);
    for (pf::Object* child : o.children()) addTree(*child, out);
}
}  // namespace

std::vector<pf::Ref<pf::Object>> WaypointCam::collect(pf::Object& holder) {
    std::vector<pf::Ref<pf::Object>> out;
    addTree(holder, out);
    return out;
}

void WaypointCam::onEnable() {
    waypoints = collect(object());
}

const std::vector<pf::Ref<pf::Object>>& WaypointCam::route() {
    std::erase_if(waypoints, [](const pf::Ref<pf::Object>& o) { return !o; });
    return waypoints;
}

void WaypointCam::onDestroy() {
    // The route outlives the scene, its objects do not: the holder takes its own points out of
    // the route when it goes (a point destroyed on its own reads empty and `route()` drops it).
    const std::vector<pf::Ref<pf::Object>> mine = collect(object());
    std::erase_if(waypoints, [&](const pf::Ref<pf::Object>& o) {
        return !o || std::find(mine.begin(), mine.end(), o) != mine.end();
    });
}

void WaypointCam::fields(pf::TypeBuilder<WaypointCam>& t) {
    PF_FIELD(t, WaypointsColor);
    PF_FIELD(t, draw);
    // The shared route, by object path.
    t.staticValue("waypoints", &waypoints, [] {
        pf::Json names = pf::Json::array();
        for (const pf::Ref<pf::Object>& o : route()) names.push_back(o->path());
        return names;
    });
}
