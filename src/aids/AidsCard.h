#pragma once
// The aids card: on the pause overlay, a button beside the countdown opens a small card that
// turns each driving aid on or off (kept in the store, AidSettings). While it is open it takes
// the pointer, and a pad or the keys move among its buttons; Close (Escape, B) puts it away.

#include "aids/LevelWatch.h"
#include "platform/core/Component.h"

class AidsCard : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<AidsCard>& t);
    bool open = false;

    void start() override;
    void update() override;
    void drawGui() override;
    void onDisable() override;

  private:
    aids::LevelWatch level_;
};
