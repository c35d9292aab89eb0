#pragma once
// A free-flight camera: hold the right mouse button to look around, the keyboard's "Vertical" and
// "Horizontal" axes move along the camera's own forward and right axes, left shift moves faster.

#include "platform/core/Reflection.h"

class FreeflightCamera : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<FreeflightCamera>& t);
    float speedNormal = 10;       // world units per second
    float speedFast = 50;         // world units per second while left shift is held
    float mouseSensitivityX = 5;  // degrees of turn per unit of the "Mouse X" axis
    float mouseSensitivityY = 5;  // degrees of pitch per unit of the "Mouse Y" axis

    void start() override;
    void update() override;

  private:
    friend void registerAidsComponents(pf::TypeRegistry& r);
    float rotY = 0;  // accumulated pitch, degrees, kept within -89.5 .. 89.5
};
