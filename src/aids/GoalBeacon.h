#pragma once
// The goal beacon: a soft translucent column of light over the level's goal (its "WinPoint" or
// `finish` zone, or a zone that starts a win-only manager), seen from anywhere in the level, and
// an arrow at the screen's edge toward it while it is off screen. In a trailer level, until the
// trailer is hitched, it stands over the trailer's kingpin instead. Off with "aids.beacon".

#include <optional>
#include <vector>

#include "aids/DrivenVehicle.h"
#include "aids/LevelWatch.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GoalBeacon : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<GoalBeacon>& t);
    float height = 30;  // metres of the column above the ground
    float radius = 1.4f;
    pf::Color goalColour{0.05f, 0.28f, 0.1f, 1};     // added to what is behind
    pf::Color kingpinColour{0.32f, 0.2f, 0.03f, 1};  // amber: the trailer to fetch

    void start() override;
    void afterUpdate() override;
    void drawGui() override;
    void onDestroy() override;

    /// The point marked now (the goal zone's or the kingpin's position), if any.
    std::optional<pf::Vec3> marked() const { return marked_; }

  private:
    void place(const pf::Vec3& at, const pf::Color& colour);
    aids::Vehicle vehicle_;
    aids::LevelWatch level_;
    std::vector<pf::Ref<pf::Object>> goals_;
    pf::Ref<pf::Object> column_;  // the outer glow and the brighter core, children
    std::optional<pf::Vec3> marked_;
    pf::Vec3 base_{0.0f};  // the ground under the marked point
};
