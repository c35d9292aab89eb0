#pragma once
// The car's brake pedal: `brake` is 1 while a finger (phone) or the mouse or the S key (desktop)
// is on it in this frame.

#include "platform/core/Component.h"
#include "platform/ui/ScreenSprite.h"

class fren : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<fren>& t);
    int brake = 0;
    pf::Ref<pf::ScreenSprite> guitexture_pause;  // the pedal's own sprite

    void update() override;
};
