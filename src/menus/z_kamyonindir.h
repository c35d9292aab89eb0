#pragma once
// A sprite button that opens another game's store page; it reacts to touches on a phone only.

#include "platform/core/Component.h"

class z_kamyonindir : public pf::Component {
  public:
    void update() override;
};
