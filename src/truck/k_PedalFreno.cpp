/*
 * Samples the brake once per frame into `brake`, the factor driveStep() applies to BrakeTorque.
 */
#include "truck/k_PedalFreno.h"

#include "platform/core/Reflection.h"
#include "truck/PedalInput.h"

void k_PedalFreno::update() {
    brake = truck::pedalPressed(getComponent<pf::ScreenSprite>(), pf::Action::Brake);
}

void k_PedalFreno::fields(pf::TypeBuilder<k_PedalFreno>& t) {
    PF_FIELD(t, brake);
}
