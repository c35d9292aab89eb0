#pragma once
// A two-line keyboard hint for trying the car rig on a desktop; H hides and shows it.

#include "platform/core/Component.h"

class help : public pf::Component {
  public:
    void physicsStep() override;
    void drawGui() override;

    bool hidden() const { return hide; }

  private:
    bool hide = false;
};
