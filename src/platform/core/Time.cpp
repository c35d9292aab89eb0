/*
 * Advances the shared static clocks on every beginFrame call: at scale 0.5 a 0.02 s frame adds
 * 0.01 s of game time but 0.02 s of real time.
 */
#include "platform/core/Time.h"

namespace pf {

float Time::beginFrame(float realSeconds) {
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * scale_;
    time_ += delta_;
    realtime_ += realSeconds;
    ++frame_;
    return delta_;
}

void Time::reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = realtime_ = 0;
    scale_ = 1;
    frame_ = -1;
    inFixedStep_ = false;
}

}  // namespace pf
