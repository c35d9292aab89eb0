#pragma once
// Keeps the countdown whole and readable on every screen shape: the countdown sprite (laid out
// from the screen width by k_BotonesResultado) is pulled down when its top would leave a tall
// screen (20:9), and the seconds label sits in the sprite's digit area, right of the clock, at a
// size taken from the sprite's height (so at 4:3 it does not spill over the clock).

#include "platform/core/Component.h"

namespace pf {
class ScreenLabel;
}

class CountdownPlacement : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<CountdownPlacement>& t);
    pf::Ref<pf::ScreenLabel> etiket;  // the seconds label

    void afterUpdate() override;
};
