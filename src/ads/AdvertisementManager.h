#pragma once
// Sets the banner up at the bottom centre and turns it on. The plugin keeps the banner across
// scene loads; a scene without banner carries AdvertisementManagerkapat.

#include "platform/core/Component.h"

class AdvertisementManager : public pf::Component {
  public:
    void start() override;
};
