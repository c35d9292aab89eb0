/*
 * Polls the pedal once a frame; car::HandBrake reads the result in the physics step.
 */
#include "carrig/fren.h"

#include "carrig/HeldPedal.h"
#include "platform/core/Reflection.h"

void fren::update() {
    brake = 0;
    brake = carrig::heldPedal(guitexture_pause.get(), pf::Action::Brake);
}

void fren::fields(pf::TypeBuilder<fren>& t) {
    PF_FIELD(t, brake);
    PF_FIELD(t, guitexture_pause);
}
