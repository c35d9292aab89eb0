#pragma once
// Frame rate drawn with the immediate-mode GUI near the lower-right corner: frames counted over
// each interval of real time, so a paused game (time scale 0) keeps its reading.

#include "platform/core/Reflection.h"

class FPSCounter : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<FPSCounter>& t);
    float updateInterval = 0.5f;  // seconds of real time per reading
    int x_location = 5;           // label's x is W - x_location (pixels)
    int y_location = 5;           // label's y is H - y_location (pixels, GUI origin top-left)

    /// F3 on a desktop shows or hides a frame-rate display in every scene (the choice holds
    /// across scenes). Installed once, at registration.
    static void installF3Toggle();

    void start() override;
    void update() override;
    void drawGui() override;

  private:
    friend void registerAidsComponents(pf::TypeRegistry& r);
    double lastInterval = 0;  // real time of the last reading
    int frames = 0;
    float fps = 0;  // the last reading
};
