#pragma once
// Keeps facing `target` while sliding sideways at 1 metre per second, which takes it around the
// target on a slowly widening path.

#include "platform/core/Component.h"

class etrafindadon : public pf::Component {
  public:
    pf::Object* target = nullptr;

    void update() override;
};
