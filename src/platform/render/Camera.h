#pragma once
// TEMPORARY stand-in with the render layer's declared interface (Camera.h of branch `render`
// replaces this file).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Camera : public Component {
  public:
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int depth = 0;
};

}  // namespace pf
