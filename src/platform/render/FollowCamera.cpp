/*
 * Places the camera's object behind its target once per afterUpdate. The heading and height move
 * part of the way from the object's present ones, so the object's own transform is the only state
 * carried between frames. The distance is not damped.
 */
#include "platform/render/FollowCamera.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace pf {

namespace {
float lerpAngle(float a, float b, float t) {
    // Turns the short way round: from 350 to 10 the difference is -340, which becomes +20, so t =
    // 0.5 gives 360.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * std::clamp(t, 0.0f, 1.0f);
}

Quat lookRotation(const Vec3& dir, const Vec3& up) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = dir / len;
    // The columns are right, up and forward; when dir is parallel to up the cross product
    // vanishes, so world x serves as right.
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}
}  // namespace

void FollowCamera::afterUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime();
    const Vec3 targetPos = target->position();
    const float wantedAngle = target->eulerAngles().y;
    const float wantedHeight = targetPos.y + height;
    const float angle = lerpAngle(object().eulerAngles().y, wantedAngle, rotationDamping * dt);
    const float currentHeight = object().position().y;
    // The clamp stops a long frame from overshooting: with damping 2, dt 0.02 closes 4% of the gap
    // and dt 0.5 or more closes it all.
    const float h =
        currentHeight + (wantedHeight - currentHeight) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    Vec3 pos = targetPos - angleAxis(angle, {0, 1, 0}) * Vec3(0, 0, 1) * distance;
    pos.y = h;
    object().setPosition(pos);
    object().setRotation(lookRotation(targetPos - pos, {0, 1, 0}));
}

void FollowCamera::fields(TypeBuilder<FollowCamera>& t) {
    PF_FIELD(t, target);
    PF_FIELD(t, distance);
    PF_FIELD(t, height);
    PF_FIELD(t, heightDamping);
    PF_FIELD(t, rotationDamping);
}

}  // namespace pf
