#include "carrig/vites.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"

void vites::toggle() {
    palancaReversa = !palancaReversa;
    if (gTexture) gTexture->texture = palancaReversa ? texturaReverse : texturaForward;
}

void vites::update() {
    if (!gTexture) return;
    if (pf::Input::isPhone()) {
        // Every finger lifted from the lever counts: two at once flip it twice.
        for (const pf::Touch& t : pf::Input::touches())
            if (t.phase == pf::TouchPhase::Ended && gTexture->hitTest(t.position)) toggle();
        return;
    }
    if (pf::Input::mouseButtonDown(0) && gTexture->hitTest(pf::Input::mousePosition())) toggle();
    if (pf::Input::actionDown(pf::Action::Lever)) toggle();  // R, or the gamepad's X
}

void vites::fields(pf::TypeBuilder<vites>& t) {
    PF_FIELD(t, texturaReverse);
    PF_FIELD(t, gTexture);
    PF_FIELD(t, texturaForward);
    PF_FIELD(t, palancaReversa);
}
