#pragma once
// Scales its screen label's font with the screen width; a label named "ResultLabel" is also pinned
// to a fixed place on the screen.

#include "platform/core/Component.h"

class z_yazicozunurluk : public pf::Component {
  public:
    void update() override;
};
