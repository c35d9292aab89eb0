#pragma once
// Turns off a banner left on by an earlier scene.

#include "platform/core/Component.h"

class AdvertisementManagerkapat : public pf::Component {
  public:
    void start() override;
};
