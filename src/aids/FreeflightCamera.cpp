/*
 * Turns the camera by the mouse and moves it by the input axes, scaling movement by frame time.
 */
#include "aids/FreeflightCamera.h"

#include "platform/core/Reflection.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

void FreeflightCamera::start() {
    // Physics must not turn the camera.
    if (auto* body = getComponent<pf::RigidBody>()) body->freezeRotation = true;
}

void FreeflightCamera::update() {
    pf::Object& o = object();
    if (pf::Input::mouseButton(1)) {
        const float y = o.localEulerAngles().y + pf::Input::axis("Mouse X") * mouseSensitivityX;
        // The pitch is accumulated in rotY instead of being read back from the object, and stops
        // short of straight up or down, where yaw and roll can no longer be told apart.
        rotY = std::clamp(rotY + pf::Input::axis("Mouse Y") * mouseSensitivityY, -89.5f, 89.5f);
        o.setLocalEulerAngles({-rotY, y, 0});
    }
    const float v = pf::Input::axis("Vertical");
    const float h = pf::Input::axis("Horizontal");
    const float dt = pf::Time::deltaTime();
    if (v != 0) {
        const float s = pf::Input::key("LeftShift") ? speedFast : speedNormal;
        // Rotating the step makes it follow the view: a full axis at speed 10 over 0.02 s moves
        // 0.2 units. The sideways step below is added to it, so both together go faster than one.
        o.setLocalPosition(o.localPosition + o.localRotation * pf::Vec3(0, 0, v * s * dt));
    }
    if (h != 0) {
        const float s = pf::Input::key("LeftShift") ? speedFast : speedNormal;
        o.setLocalPosition(o.localPosition + o.localRotation * pf::Vec3(h * s * dt, 0, 0));
    }
}

void FreeflightCamera::fields(pf::TypeBuilder<FreeflightCamera>& t) {
    PF_FIELD(t, speedNormal);
    PF_FIELD(t, speedFast);
    PF_FIELD(t, mouseSensitivityX);
    PF_FIELD(t, mouseSensitivityY);
    PF_FIELD(t, rotY);
}
