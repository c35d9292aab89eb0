#pragma once
// Shows the shared interstitial once it has loaded, on the first, third and fifth attempt at a
// level. The results buttons activate its object before they leave the level.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class a_reklamgoster : public pf::Component {
  public:
    void start() override;
    // Empty: gives the engine a hook of this frame to start the component in, so that an object
    // activated just before a scene change still gets its start.
    void afterUpdate() override {}

    /// Ends at once without a shared interstitial; otherwise polls every frame and shows it.
    pf::Routine ReklamiGoster();

  private:
    int k_carpmasayisi = 0;  // the attempt counter as read at start
};
