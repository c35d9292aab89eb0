#include "truck/k_PedalFreno.h"

#include "truck/PedalInput.h"

void k_PedalFreno::update() {
    brake = truck::pedalPressed(getComponent<pf::ScreenSprite>(), pf::Action::Brake);
}
