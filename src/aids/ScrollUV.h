#pragma once
// Scrolls the main texture of its object's material with game time; the texture's wrap makes it
// repeat.

#include "platform/core/Component.h"

class ScrollUV : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<ScrollUV>& t);
    float scrollSpeed_X = 0.5f;  // texture offset per second
    float scrollSpeed_Y = 0.5f;  // texture offset per second

    void update() override;
};
