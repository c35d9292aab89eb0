#include "truck/k_PedalAcelerador.h"

#include "truck/PedalInput.h"

void k_PedalAcelerador::update() {
    forward = truck::pedalPressed(getComponent<pf::ScreenSprite>(), pf::Action::Accelerate);
}
