#pragma once
// TEMPORARY stand-in with the render layer's declared interface (SmoothFollow.h of branch `render`
// replaces this file). It keeps its settings and does not move the camera.

#include "platform/core/Component.h"

namespace pf {

class SmoothFollow : public Component {
  public:
    Object* target = nullptr;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
};

}  // namespace pf
