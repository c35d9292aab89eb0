#pragma once
// The car's accelerator pedal: `forward` is 1 while a finger (phone) or the mouse or the W key
// (desktop) is on it in this frame.

#include "platform/core/Component.h"
#include "platform/ui/ScreenSprite.h"

class gaz : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<gaz>& t);
    int forward = 0;
    pf::Ref<pf::ScreenSprite> guitexture_pause;  // the pedal's own sprite

    void update() override;
};
