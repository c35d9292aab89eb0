/*
 * Switches between two camera objects by activating one and deactivating the other. `degertik`
 * remembers which view is on. The Camera action and each touch that begins on the sprite both end
 * in tap(), which advances it.
 */
#include "truck/k_CameraControlyeni.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/ScreenSprite.h"

void k_CameraControlyeni::update() {
    // C or the gamepad's Y taps the button on a desktop while it is shown.
    if (pf::Input::actionDown(pf::Action::Camera) && guitexture_camera->enabled() &&
        guitexture_camera->object().active())
        tap();
    if (pf::Input::touchCount() == 0) return;
    for (int i = 0; i < pf::Input::touchCount(); ++i) {
        const pf::Touch& t = pf::Input::touch(i);
        if (t.phase != pf::TouchPhase::Began || !guitexture_camera->hitTest(t.position)) continue;
        tap();
    }
}

void k_CameraControlyeni::tap() {
    // The old value picks the branch: a tap at 0 leaves 1, a tap at 1 writes 2 and then 0 again.
    // Any other value matches neither branch, so that tap only counts up.
    const int d = degertik;
    degertik = d + 1;
    if (d == 0) {
        cameramain->setActive(false);
        camerayukari->setActive(true);
    } else if (d == 1) {
        cameramain->setActive(true);
        camerayukari->setActive(false);
        if (auto* follow = cameramain->getComponent<pf::FollowCamera>()) {
            follow->distance = 12;
            follow->height = 5.5f;
        }
        degertik = 0;
    }
}

void k_CameraControlyeni::fields(pf::TypeBuilder<k_CameraControlyeni>& t) {
    PF_FIELD(t, tik);
    PF_REQUIRED(t, cameramain);
    PF_REQUIRED(t, camerayukari);
    PF_FIELD(t, guitexture_camera);
    PF_FIELD(t, degertik);
}
