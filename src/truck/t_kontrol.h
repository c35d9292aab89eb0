#pragma once
// Mouse steering wheel: the same geometry and turning rule as the touch wheel, grabbed and
// released with mouse button 0. Nothing in the game reads it.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class ScreenLabel;
struct Texture;
}  // namespace pf

class t_kontrol : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<t_kontrol>& t);
    pf::Ref<pf::ScreenLabel> kolguitext;  // not used
    pf::Vec2 deltaPivot{0.0f};
    float wheelFreeSpeed = 200;  // degrees per second; 500 from start on
    std::shared_ptr<pf::Texture> wheelTexture;
    pf::Rect wheelPosition;  // GUI coordinates
    pf::Vec2 wheelCenter{0.0f};
    float wheelTempAngle = 0;
    float maximumAngle = 400;
    float wheelSize = 256;  // not used
    float angle = 0;
    bool wheelBeingHeld = false;

    void start() override;
    /// The wheel's place and centre from the screen height, as at start.
    void screenResized() override;
    void update() override;
    void drawGui() override;
    float GetAngle() const { return angle; }
};
