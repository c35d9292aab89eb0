/*
 * Polls the pedal once a frame; car reads the result for its torque and for acceleratorHeld.
 */
#include "carrig/gaz.h"

#include "carrig/HeldPedal.h"
#include "platform/core/Reflection.h"

void gaz::update() {
    forward = 0;
    forward = carrig::heldPedal(guitexture_pause.get(), pf::Action::Accelerate);
}

void gaz::fields(pf::TypeBuilder<gaz>& t) {
    PF_FIELD(t, forward);
    PF_FIELD(t, guitexture_pause);
}
