#include "carrig/cameracontrol.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {
void setCamera(pf::Camera* c, bool on) {
    if (!c) return;
    c->setEnabled(on);
    if (auto* l = c->getComponent<pf::AudioListener>()) l->setEnabled(on);
}
}  // namespace

void cameracontrol::switchCamera(int wrapTo) {
    if (cam.empty()) return;
    setCamera(cam[static_cast<size_t>(ix)].get(), false);
    ix = ix + 1;
    if (ix >= static_cast<int>(cam.size())) ix = wrapTo < static_cast<int>(cam.size()) ? wrapTo : 0;
    setCamera(cam[static_cast<size_t>(ix)].get(), true);
    if (hands) hands->setActive(ix == 1);
}

void cameracontrol::CameraSwitch() {
    // Wraps to the chase camera like the button does: C (or the gamepad's Y) cycles every camera.
    if (pf::Input::actionDown(pf::Action::Camera)) switchCamera(0);
}

void cameracontrol::update() {
    forward = 0;
    if (guitexture_pause) guitexture_pause->color.a = 0.42f;
    // Touches on every platform: on a desktop the mouse is touch 0, so a click on the button
    // switches as a tap does on a phone.
    for (const pf::Touch& t : pf::Input::touches())
        if (t.phase == pf::TouchPhase::Began && guitexture_pause &&
            guitexture_pause->hitTest(t.position)) {
            guitexture_pause->color.a = 0.35f;
            switchCamera(0);
        }
    if (!pf::Input::isPhone()) CameraSwitch();
}

void cameracontrol::fields(pf::TypeBuilder<cameracontrol>& t) {
    PF_FIELD(t, cam);
    PF_FIELD(t, hands);
    PF_FIELD(t, forward);
    PF_FIELD(t, guitexture_pause);
}
