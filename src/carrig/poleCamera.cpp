#include "carrig/poleCamera.h"

#include "platform/core/Object.h"
#include "world/LookAt.h"

void poleCamera::lateUpdate() {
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
    current = nearest;
    const pf::Vec3 eye = poles[static_cast<size_t>(current)]->position();
    object().setPosition(eye);
    object().setRotation(
        world::lookRotation(p + pf::Vec3(0, height, 0) - eye, object().rotation()));
}
