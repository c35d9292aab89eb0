#include "platform/render/Light.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <vector>

namespace pf {

namespace {
std::vector<Light*>& lights() {
    static std::vector<Light*> l;
    return l;
}
void forget(Light* l) {
    auto& v = lights();
    v.erase(std::remove(v.begin(), v.end(), l), v.end());
}
}  // namespace

Light* Light::main() {
    return lights().empty() ? nullptr : lights().front();
}
Vec3 Light::direction() const {
    return glm::normalize(object().forward());
}
void Light::onEnable() {
    forget(this);
    lights().push_back(this);
}
void Light::onDisable() {
    forget(this);
}
// Freed without onDisable (a class overriding it): the list must not keep a freed entry.
Light::~Light() {
    forget(this);
}

void Light::fields(TypeBuilder<Light>& t) {
    PF_FIELD(t, color);
    PF_FIELD(t, intensity);
    PF_FIELD(t, shadows);
    PF_FIELD(t, shadowStrength);
    PF_FIELD(t, shadowDistance);
}

}  // namespace pf
