#pragma once
// The car rig's chase camera (on the camera's object): it looks at a point `height` above the
// target from behind along the smoothed direction of travel, closer and wider as the car speeds
// up, and stops short of obstacles on the layers it tests.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

namespace pf {
class Object;
}

class carCamera : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<carCamera>& t);
    pf::Ref<pf::Object> target;
    float height = 1.0f;           // m above the target
    float positionDamping = 3.0f;  // not used
    float velocityDamping = 3.0f;  // per second; 0 while the car stands
    float distance = 4.0f;         // not used
    uint32_t ignoreLayers = ~0u;   // layers the obstacle ray passes through

    void start() override;
    void update() override;
    void afterUpdate() override;

    pf::Vec3 direction() const { return currentVelocity; }

  private:
    pf::Vec3 targetVelocity() const;

    pf::RayHit hit;
    pf::Vec3 prevVelocity{0.0f};
    uint32_t raycastLayers = ~0u;
    pf::Vec3 currentVelocity{0.0f};
};
