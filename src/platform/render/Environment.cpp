#include "platform/render/Environment.h"

#include <algorithm>
#include <vector>

namespace pf {

namespace {
std::vector<Environment*>& environments() {
    static std::vector<Environment*> e;
    return e;
}
void forget(Environment* e) {
    auto& v = environments();
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
}
}  // namespace

void Environment::onEnable() {
    forget(this);
    environments().push_back(this);
}
void Environment::onDisable() {
    forget(this);
}
void Environment::onDestroy() {
    forget(this);
}

RenderSettings RenderSettings::current(bool* hasEnvironment) {
    static const Environment defaults;
    const Environment* e = environments().empty() ? &defaults : environments().front();
    if (hasEnvironment) *hasEnvironment = !environments().empty();
    RenderSettings s;
    s.skyColor = e->skyColor;
    s.horizonColor = e->horizonColor;
    s.ambientColor = e->ambientColor;
    s.fogColor = e->fogColor;
    s.fog = e->fog;
    s.fogStart = e->fogStart;
    s.fogEnd = e->fogEnd;
    return s;
}

}  // namespace pf
