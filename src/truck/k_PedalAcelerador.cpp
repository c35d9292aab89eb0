/*
 * Samples the accelerator once per frame into `forward`, which the truck's driveStep() multiplies
 * into its drive torque.
 */
#include "truck/k_PedalAcelerador.h"

#include "platform/core/Reflection.h"
#include "truck/PedalInput.h"

void k_PedalAcelerador::update() {
    forward = truck::pedalPressed(getComponent<pf::ScreenSprite>(), pf::Action::Accelerate);
}

void k_PedalAcelerador::fields(pf::TypeBuilder<k_PedalAcelerador>& t) {
    PF_FIELD(t, forward);
}
