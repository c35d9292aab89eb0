#pragma once
// The car rig's pole camera: a camera on the nearest of several poles round the square, looking at
// the car. As the car drives on, the view cuts to the pole it has come nearest to, so the car stays
// in the picture wherever it goes (a camera fixed on one pole shows empty asphalt after a few
// seconds). Metres.

#include <vector>

#include "platform/core/Component.h"

namespace pf {
class Object;
}

class poleCamera : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<poleCamera>& t);
    pf::Ref<pf::Object> target;              // the car
    std::vector<pf::Ref<pf::Object>> poles;  // camera points (the tops of the poles)
    float height = 0.8f;                     // m above the target's origin that the camera looks at

    void afterUpdate() override;
    /// Index in `poles` of the pole the camera is on (-1 before the first frame or without poles).
    int pole() const { return current; }

  private:
    int current = -1;
};
