/*
 * Averages per-frame rates over `updateInterval` seconds of real time and writes the mean to the
 * object's ScreenLabel. start() must find that label, because update() uses it unchecked; without
 * one the component logs a message and disables itself.
 */
#include "menus/k_fps_goster.h"

#include "platform/core/Reflection.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

void k_fps_goster::start() {
    label_ = getComponent<pf::ScreenLabel>();
    if (!label_) {
        pf::Log::info("k_fps_goster on \"" + object().name + "\" needs a ScreenLabel");
        setEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void k_fps_goster::update() {
    // Real frame time: a paused game (time scale 0) still counts down and reads 0.00.
    const float dt = pf::Time::unscaledDeltaTime();
    timeleft -= dt;
    // Frames of 0.02 s and 0.04 s add 50 and 25, a mean of 37.50. The test avoids a division by
    // zero; such a frame still counts in `frames`.
    if (dt > 0) accum += pf::Time::timeScale() / dt;
    ++frames;
    if (timeleft <= 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f",
                      frames ? accum / static_cast<float>(frames) : 0.0f);
        label_->text = text;
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
}

void k_fps_goster::fields(pf::TypeBuilder<k_fps_goster>& t) {
    PF_FIELD(t, updateInterval);
    PF_FIELD(t, accum);
    PF_FIELD(t, frames);
    PF_FIELD(t, timeleft);
}
