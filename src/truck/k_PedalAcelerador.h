#pragma once
// Accelerator pedal on its screen sprite: `forward` is 1 while a finger (or the mouse, or W) is on
// it this frame.

#include "platform/core/Component.h"

class k_PedalAcelerador : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_PedalAcelerador>& t);
    int forward = 0;

    void update() override;
};
