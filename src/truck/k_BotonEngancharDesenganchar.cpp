/*
 * Turns taps on the hitch button into a change of hitch state. update() looks for presses on the
 * sprite, and toggle() acts on the flags kept by the hitch component: `enganchado` leads to a
 * release, otherwise `permitirEnganchar` must be set for a hitch. The truck's AttachedTrailer is
 * written beside each change, so the two stay in step.
 */
#include "truck/k_BotonEngancharDesenganchar.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/ScreenSprite.h"
#include "truck/k_CamionManejo.h"
#include "truck/k_EngancheCamion.h"

void k_BotonEngancharDesenganchar::start() {
    NearCamera();
}

void k_BotonEngancharDesenganchar::update() {
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite) return;
    if (pf::Input::isPhone()) {
        for (const pf::Touch& t : pf::Input::touches())
            if (t.phase == pf::TouchPhase::Began && sprite->hitTest(t.position)) toggle();
        // On a phone neither the mouse nor the Hitch action is looked at.
        return;
    }
    const bool clicked =
        pf::Input::mouseButtonDown(0) && sprite->hitTest(pf::Input::mousePosition());
    // Space or the gamepad's A taps the button while it is shown; with a click in the same
    // frame it is still one tap.
    if (clicked || (pf::Input::actionDown(pf::Action::Hitch) && sprite->enabled())) toggle();
}

void k_BotonEngancharDesenganchar::toggle() {
    // Tested first, so a hitched trailer can be released even after `permitirEnganchar` has gone
    // false.
    if (engancheAcopladoScript->enganchado) {
        truckScript->AttachedTrailer = false;
        engancheAcopladoScript->Desenganchar();
        NearCamera();
    } else if (engancheAcopladoScript->permitirEnganchar) {
        truckScript->AttachedTrailer = true;
        engancheAcopladoScript->Enganchar();
        FarCamera();
    }
}

void k_BotonEngancharDesenganchar::fields(pf::TypeBuilder<k_BotonEngancharDesenganchar>& t) {
    PF_FIELD(t, newCameraPosition);
    PF_FIELD(t, newCameraPivotPosition);
    PF_FIELD(t, smoothFollow);
    PF_REQUIRED(t, truckScript);
    PF_FIELD(t, engancheAcopladoScript);
}
