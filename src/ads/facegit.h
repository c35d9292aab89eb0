#pragma once
// The start screen's link hub: its click operations are bound to the screen's buttons and open
// the maker's social page, the maker's games in the store, the privacy policy, this game's store
// page, start the game or play a video advertisement. Owns the screen's quit confirmation, opened
// with the back key.

#include "platform/core/Reflection.h"

class facegit : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<facegit>& t);
    void start() override;
    void update() override;
    void drawGui() override;

    void ClickFace();
    void ClickMore();
    void ClickPolicy();
    void Clickrate();
    void ClickStart();
    void ClickvideoAds();

  private:
    friend void registerAdsComponents(pf::TypeRegistry& r);
    bool kararver = false;  // the quit dialog is open
};
