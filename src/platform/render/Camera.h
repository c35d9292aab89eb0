#pragma once
// A perspective camera. Registered as "Camera". The component's enabled flag is the camera's
// active flag; the active camera with the highest depth draws the 3D view (on a tie the one
// enabled last). It looks along its object's +z with +y up.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Camera : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Camera>& t);
    float fieldOfView = 60;                         // vertical, degrees
    float nearClipPlane = 0.3f;                     // metres
    float farClipPlane = 1000;                      // metres
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};  // used when the scene has no Environment
    int depth = 0;

    /// The camera that draws the view, or nullptr.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    Mat4 viewMatrix() const;
    /// OpenGL-style clip space (z in -1..1) for a screen of this aspect (width / height).
    Mat4 projectionMatrix(float aspect) const;
    /// Screen pixels (origin bottom left) of a world point; z is the distance in front of the
    /// camera.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    /// The ray from the camera through a screen point (pixels, origin bottom left).
    void screenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pf
