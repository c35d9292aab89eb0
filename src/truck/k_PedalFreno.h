#pragma once
// Brake pedal on its screen sprite: `brake` is 1 while a finger (or the mouse, or S) is on it this
// frame.

#include "platform/core/Component.h"

class k_PedalFreno : public pf::Component {
  public:
    int brake = 0;

    void update() override;
};
