#pragma once
// Guide lines on the ground while the lever is in reverse: where the truck's rear axle will go
// over the next 8 m with the steering as it is (an arc), or, with the trailer hitched, where the
// trailer's axle will go (TrailerPath's kinematic model, a few hundred steps a frame), drawn as
// two lines a vehicle's width apart with a rung every 2 m, red near the vehicle to green far off.
// They lie on the ground (a ray down at each point) and are hidden by what stands in front.
// Off with "aids.guide".

#include <memory>
#include <vector>

#include "aids/DrivenVehicle.h"
#include "aids/LevelWatch.h"
#include "aids/TrailerPath.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Mesh;
}

class GuideLines : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<GuideLines>& t);
    float distance = 8;  // metres ahead (backwards) that the lines reach
    int steps = 400;     // integration steps a frame
    float lineWidth = 0.12f;
    float lift = 0.03f;  // metres over the ground, so the road does not hide them

    void start() override;
    void afterUpdate() override;
    void onDestroy() override;

    /// The predicted path of this frame (world points on the ground), empty when not shown.
    const std::vector<pf::Vec3>& path() const { return path_; }

  private:
    void build(float halfWidth);
    aids::Vehicle vehicle_;
    aids::LevelWatch level_;
    float truckHalfWidth_ = 1.25f, trailerHalfWidth_ = 1.25f;
    pf::Ref<pf::Object> lines_;
    std::shared_ptr<pf::Mesh> mesh_;
    std::vector<pf::Vec3> path_;
};
