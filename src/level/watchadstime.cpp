/*
 * Counts down on a text element once GameOver or StartClock is called; it does not start by
 * itself.
 */
#include "level/watchadstime.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"

void watchadstime::GameOver(const std::string& reason) {
    (void)reason;
    StartClock();
}

void watchadstime::StartClock() {
    repeat("Clock", 1.0f, 1.0f, [this] { Clock(); });
}

void watchadstime::StopClock() {
    stopRepeating("Clock");
}

// From 5 the text shows 4 down to 0, then the ticking stops; nothing else is triggered.
void watchadstime::Clock() {
    --time;
    if (timer) timer->text = std::to_string(time);
    if (time <= 0) StopClock();
}

void watchadstime::fields(pf::TypeBuilder<watchadstime>& t) {
    PF_FIELD(t, timer);
    PF_FIELD(t, time);
    // The scene starts the countdown (level 20's slabs, through scene events).
    PF_METHOD(t, GameOver);
}
