/*
 * Keeps the enabled Environment components in a list and copies the settings of the one at its
 * front into a plain RenderSettings value. Because that value is a copy, a later change to the
 * component shows only in the next call to RenderSettings::current.
 */
#include "platform/render/Environment.h"

#include "platform/core/Reflection.h"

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
    // Enabling again moves this one to the back, so another enabled environment takes over the
    // front.
    forget(this);
    environments().push_back(this);
}
void Environment::onDisable() {
    forget(this);
}
// Freed without onDisable (a class overriding it): the list must not keep a freed entry.
Environment::~Environment() {
    forget(this);
}

RenderSettings RenderSettings::current(bool* hasEnvironment) {
    static const Environment defaults;
    const Environment* e = environments().empty() ? &defaults : environments().front();
    // The flag tells defaults apart from an environment that happens to hold the same values.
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

void Environment::fields(TypeBuilder<Environment>& t) {
    PF_FIELD(t, skyColor);
    PF_FIELD(t, horizonColor);
    PF_FIELD(t, ambientColor);
    PF_FIELD(t, fog);
    PF_FIELD(t, fogColor);
    PF_FIELD(t, fogStart);
    PF_FIELD(t, fogEnd);
}

}  // namespace pf
