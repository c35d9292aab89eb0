#include "aids/WaypointCam.h"

#include "platform/core/Reflection.h"

#include <algorithm>

namespace {
void addTree(pf::Object& o, std::vector<pf::Object*>& out) {
    out.push_back(&o);
    for (pf::Object* child : o.children()) addTree(*child, out);
}
}  // namespace

std::vector<pf::Object*> WaypointCam::collect(pf::Object& holder) {
    std::vector<pf::Object*> out;
    addTree(holder, out);
    return out;
}

void WaypointCam::onEnable() {
    waypoints = collect(object());
}

void WaypointCam::onDestroy() {
    // The route outlives the scene, its objects do not: a FlyCam must never follow a destroyed
    // object, so the holder takes its own points out of the route when it goes.
    const std::vector<pf::Object*> mine = collect(object());
    std::erase_if(waypoints, [&](pf::Object* o) {
        return std::find(mine.begin(), mine.end(), o) != mine.end();
    });
}

void WaypointCam::describe(pf::TypeBuilder<WaypointCam>& t) {
    PF_FIELD(t, WaypointsColor);
    PF_FIELD(t, draw);
    // The shared route, by object path.
    t.staticValue("waypoints", &waypoints, [] {
        pf::Json names = pf::Json::array();
        for (pf::Object* o : waypoints) names.push_back(o->path());
        return names;
    });
}
