#pragma once
// The rear view: while the lever is in reverse, a second camera looks back from the rear of the
// truck (of the trailer, when hitched) and draws in an inset at the top centre of the screen,
// under the countdown. Off with "aids.rearView", while paused and once the level is over.

#include <optional>

#include "aids/DrivenVehicle.h"
#include "aids/LevelWatch.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Camera;
}

class RearView : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<RearView>& t);
    float fieldOfView = 65;  // degrees, vertical
    float lookDown = 18;     // degrees below the horizon
    float above = 0.6f;      // metres over the body's top at its rear

    void start() override;
    void afterUpdate() override;
    void drawGui() override;

    /// The inset's rectangle last drawn (GUI coordinates), while it shows.
    std::optional<pf::Rect> inset() const { return inset_; }

  private:
    aids::Vehicle vehicle_;
    aids::LevelWatch level_;
    pf::Ref<pf::Camera> camera_;
    aids::Outline truckOutline_, trailerOutline_;
    bool wanted_ = false;
    std::optional<pf::Rect> inset_;
};
