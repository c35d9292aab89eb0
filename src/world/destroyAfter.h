#pragma once
// Removes its object once `destroyTime` seconds of game time have added up (skid marks and other
// short-lived copies).

#include "platform/core/Component.h"

class destroyAfter : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<destroyAfter>& t);
    float destroyTime = 5;  // seconds
    float timer = 0;        // seconds added up so far

    void update() override;
};
