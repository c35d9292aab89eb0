#pragma once
// A two-line hint for trying the car rig: on a desktop its keys (H hides and shows it), on a
// phone the camera button (a tap on the hint hides it).

#include "platform/core/Component.h"

class help : public pf::Component {
  public:
    void update() override;
    void physicsStep() override;
    void drawGui() override;

    bool hidden() const { return hide; }

  private:
    bool hide = false;
};
