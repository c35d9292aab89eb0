#include "truck/k_PalancaCambios.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

void k_PalancaCambios::flip() {
    palancaReversa = !palancaReversa;
    gTexture->texture = palancaReversa ? texturaReverse : texturaForward;
}

void k_PalancaCambios::update() {
    if (pf::Input::isPhone()) {
        // The lever reacts when the finger is lifted over it, not when it lands.
        for (const pf::Touch& t : pf::Input::touches())
            if (gTexture->hitTest(t.position) && t.phase == pf::TouchPhase::Ended) flip();
        return;
    }
    if (pf::Input::mouseButtonDown(0) && gTexture->hitTest(pf::Input::mousePosition())) flip();
    if (pf::Input::actionDown(pf::Action::Lever)) flip();  // R, or the gamepad's X
}

void k_PalancaCambios::fields(pf::TypeBuilder<k_PalancaCambios>& t) {
    PF_FIELD(t, texturaReverse);
    PF_FIELD(t, gTexture);
    PF_FIELD(t, texturaForward);
    PF_FIELD(t, palancaReversa);
}
