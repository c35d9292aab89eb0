#pragma once
// A barrier gate: its pole rises and falls for ever on a fixed timetable (two animation clips,
// "BarrierUp" and "BarrierDown"), and freezes where it is once the level has ended.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class k_Barrier : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_Barrier>& t);
    pf::Ref<pf::Object> barrierTube;  // the pole, with an Animation holding both clips
    int timeUp = 5;                   // seconds from the start of a rise until the gate may fall
    int timeDown = 5;                 // seconds from the start of a fall until the gate may rise
    bool waiting = false;
    std::string barrierState = "down";
    bool gameEnded = false;  // not used; the level manager's flag counts

    void update() override;
    pf::Routine BarrierUp();
    pf::Routine BarrierDown();
};
