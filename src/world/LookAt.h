#pragma once
// The rotation that points an object's forward axis (+z) along a direction, world up as up.

#include "platform/core/Math.h"

namespace world {

/// Forward along `dir`, up as close to world up as `dir` allows; `fallback` when `dir` is zero.
inline pf::Quat lookRotation(const pf::Vec3& dir, const pf::Quat& fallback) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return fallback;
    const pf::Vec3 f = dir / len;
    pf::Vec3 up(0, 1, 0);
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = pf::Vec3(0, 0, f.y > 0 ? -1.0f : 1.0f);
    return glm::quatLookAtLH(f, up);
}

}  // namespace world
