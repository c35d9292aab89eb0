/*
 * Walks the object tree recursively, adding an object's two spheres before entering its children,
 * so a parent with two childless children gives six markers.
 */
#include "world/waypointManager.h"

#include "platform/core/Object.h"

namespace {
void collect(const pf::Object& o, std::vector<waypointManager::Marker>& out) {
    const pf::Color green{0, 1, 0, 1};
    out.push_back({o.position(), 1.0f, green});
    out.push_back({o.position(), 0.5f, green});
    for (const pf::Object* c : o.children()) collect(*c, out);
}
}  // namespace

std::vector<waypointManager::Marker> waypointManager::markers() const {
    std::vector<Marker> out;
    collect(object(), out);
    return out;
}
