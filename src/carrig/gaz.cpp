#include "carrig/gaz.h"

#include "carrig/HeldPedal.h"

void gaz::update() {
    forward = 0;
    forward = carrig::heldPedal(guitexture_pause, pf::Action::Accelerate);
}
