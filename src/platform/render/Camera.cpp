/*
 * Keeps a list of the enabled cameras and converts between world space and screen pixels. onEnable
 * puts a camera in the list, onDisable and the destructor take it out, and main() picks from it.
 * Both screen conversions combine viewMatrix and projectionMatrix with the screen size from Input.
 */
#include "platform/render/Camera.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"

namespace pf {

namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}
void forget(Camera* c) {
    auto& v = cameras();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}  // namespace

const std::vector<Camera*>& Camera::allCameras() {
    return cameras();
}

Camera* Camera::main() {
    Camera* best = nullptr;
    // The list is in enabling order, so >= gives a tie to the later camera: with depths 0, 1, 1
    // the third wins.
    for (Camera* c : cameras())
        if (!c->inset() && (!best || c->depth >= best->depth)) best = c;
    return best;
}

void Camera::onEnable() {
    // Removing first keeps one entry per camera when enabling repeats, and moves it to the end.
    forget(this);
    cameras().push_back(this);
}
void Camera::onDisable() {
    forget(this);
}
// Freed without onDisable (a class overriding it): the list must not keep a freed entry.
Camera::~Camera() {
    forget(this);
}

Mat4 Camera::viewMatrix() const {
    // Scale is left out, so a scaled object does not distort the view.
    const Mat4 world =
        glm::translate(Mat4(1), object().position()) * glm::mat4_cast(object().rotation());
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // Left-handed view space (x right, y up, z forward) to OpenGL clip space.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f,
                                 nearClipPlane, farClipPlane);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const float w = static_cast<float>(Input::screenWidth()),
                h = static_cast<float>(Input::screenHeight());
    const Vec4 view = viewMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix(w / h) * view;
    // clip.w equals the depth view.z here, so a point level with the camera would divide by zero.
    if (std::abs(clip.w) < 1e-12f) return {0, 0, view.z};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * w, (ndc.y + 1) * 0.5f * h, view.z};
}

void Camera::screenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    const float w = static_cast<float>(Input::screenWidth()),
                h = static_cast<float>(Input::screenHeight());
    const Mat4 inv = glm::inverse(projectionMatrix(w / h) * viewMatrix());
    const float nx = screen.x / w * 2 - 1, ny = screen.y / h * 2 - 1;
    // Unprojects the pixel on the near (-1) and far (1) planes, so the ray starts on the near
    // plane, not at the camera's position.
    Vec4 a = inv * Vec4(nx, ny, -1, 1), b = inv * Vec4(nx, ny, 1, 1);
    a /= a.w;
    b /= b.w;
    origin = Vec3(a);
    direction = glm::normalize(Vec3(b) - Vec3(a));
}

void Camera::fields(TypeBuilder<Camera>& t) {
    PF_FIELD(t, fieldOfView);
    PF_FIELD(t, nearClipPlane);
    PF_FIELD(t, farClipPlane);
    PF_FIELD(t, backgroundColor);
    PF_FIELD(t, depth);
    PF_FIELD(t, viewport);
}

}  // namespace pf
