#pragma once
// Creates and loads the shared interstitial at start on the first, third and fifth attempt at a
// level (the "carpma" counter).

#include "platform/ads/InterstitialSdk.h"
#include "platform/core/Component.h"

class a_reklamiste : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<a_reklamiste>& t);
    /// The shared interstitial of the run, replaced by every new load; empty until the first.
    static inline pf::InterstitialHandle reklamObjesi;

    void start() override;

  private:
    int ty_carp = 0;  // the attempt counter as read at start
};
