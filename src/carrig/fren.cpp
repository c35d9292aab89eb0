#include "carrig/fren.h"

#include "carrig/HeldPedal.h"

void fren::update() {
    brake = 0;
    brake = carrig::heldPedal(guitexture_pause, pf::Action::Brake);
}
