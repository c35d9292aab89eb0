#pragma once
// Shows the frame rate on its screen label: the mean of the per-frame rates over each interval.

#include "platform/core/Component.h"
#include "platform/ui/ScreenLabel.h"

class k_fps_goster : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_fps_goster>& t);
    float updateInterval = 0.5f;  // seconds per reading

    void start() override;
    void update() override;

  private:
    friend void registerMenusComponents(pf::TypeRegistry& r);
    float accum = 0;     // sum of the per-frame rates in this interval
    int frames = 0;      // frames counted in this interval
    float timeleft = 0;  // seconds left in this interval
    pf::Ref<pf::ScreenLabel> label_;
};
