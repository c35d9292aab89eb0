#pragma once
// Brake pedal on its screen sprite: `brake` is 1 while a finger (or the mouse, or S) is on it this
// frame.

#include "platform/core/Component.h"

class k_PedalFreno : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_PedalFreno>& t);
    int brake = 0;

    void update() override;
};
