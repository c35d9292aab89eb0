#include "aids/FPSCounter.h"

#include "platform/core/Reflection.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

// The GUI here has no automatic layout pass, so the fixed-position label needs nothing switched
// off.

void FPSCounter::start() {
    frames = 0;
    lastInterval = pf::Time::realtimeSinceStartup();
}

void FPSCounter::update() {
    ++frames;
    const double now = pf::Time::realtimeSinceStartup();
    if (lastInterval + updateInterval < now) {
        fps = static_cast<float>(static_cast<double>(frames) / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

void FPSCounter::onGui() {
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(fps));
    const float W = static_cast<float>(pf::Input::screenWidth());
    const float H = static_cast<float>(pf::Input::screenHeight());
    pf::Gui::label(
        {W - static_cast<float>(x_location), H - static_cast<float>(y_location), 100, 30}, text);
}

void FPSCounter::describe(pf::TypeBuilder<FPSCounter>& t) {
    PF_FIELD(t, updateInterval);
    PF_FIELD(t, x_location);
    PF_FIELD(t, y_location);
    PF_FIELD(t, lastInterval);
    PF_FIELD(t, frames);
    PF_FIELD(t, fps);
}
