#pragma once
// Accelerator pedal on its screen sprite: `forward` is 1 while a finger (or the mouse, or W) is on
// it this frame.

#include "platform/core/Component.h"

class k_PedalAcelerador : public pf::Component {
  public:
    int forward = 0;

    void update() override;
};
