#include "carrig/poleCamera.h"

#include "platform/core/Reflection.h"

#include "platform/core/Object.h"
#include "world/LookAt.h"

namespace {
constexpr float kSwitchMargin = 3.0f;  // m nearer a new pole must be before the view cuts to it
}

void poleCamera::afterUpdate() {
    if (!target || poles.empty()) return;
    const pf::Vec3 p = target->position();
    int nearest = -1;
    float best = 0;
    for (size_t i = 0; i < poles.size(); ++i) {
        if (!poles[i]) continue;
        const float d = glm::length(poles[i]->position() - p);
        if (nearest < 0 || d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest < 0) return;
    // Cut only to a clearly nearer pole: a car driving midway between two poles would otherwise
    // make the view jump back and forth.
    const bool valid = current >= 0 && current < static_cast<int>(poles.size()) &&
                       poles[static_cast<size_t>(current)];
    if (!valid ||
        best + kSwitchMargin < glm::length(poles[static_cast<size_t>(current)]->position() - p))
        current = nearest;
    const pf::Vec3 eye = poles[static_cast<size_t>(current)]->position();
    object().setPosition(eye);
    object().setRotation(
        world::lookRotation(p + pf::Vec3(0, height, 0) - eye, object().rotation()));
}

void poleCamera::fields(pf::TypeBuilder<poleCamera>& t) {
    PF_FIELD(t, target);
    PF_FIELD(t, poles);
    PF_FIELD(t, height);
}
