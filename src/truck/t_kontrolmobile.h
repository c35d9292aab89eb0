#pragma once
// Touch steering wheel in the lower left of the screen: the finger that lands on it turns it
// around its centre; released, it springs back to straight ahead. The truck reads `angle`.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
struct Texture;
}

class t_kontrolmobile : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<t_kontrolmobile>& t);
    pf::Vec2 deltaPivot{0.0f};   // GUI pixels from the picture's centre to its pivot
    float wheelFreeSpeed = 100;  // degrees per second back to centre; 600 from start on
    std::shared_ptr<pf::Texture> wheelTexture;
    float angle = 0;  // degrees, positive anticlockwise (a left turn)
    float maximumAngle = 500;
    float wheelSize = 60;        // not used
    pf::Vec2 wheelCenter{0.0f};  // screen coordinates
    float wheelTempAngle = 0;    // direction of the holding finger last frame
    bool wheelBeingHeld = false;
    pf::Rect wheelPosition;  // GUI coordinates (origin top left)
    int touchId = -1;

    void start() override;
    /// The wheel's place and centre from the screen height, as at start.
    void screenResized() override;
    void update() override;
    void drawGui() override;
    float GetAngle() const { return angle; }
};
