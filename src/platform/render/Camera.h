#pragma once
// A perspective camera. Registered as "Camera". The component's enabled flag is the camera's
// active flag; the active camera with the highest depth draws the 3D view (on a tie the one
// enabled last), and inset cameras (a viewport smaller than the screen) draw over it in their
// part of the screen. It looks along its object's +z with +y up.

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
    /// The part of the screen it draws in, as fractions from the bottom-left corner. A camera
    /// with less than the whole screen is an inset (a rear-view mirror): drawn over the main view,
    /// never the main camera itself.
    Rect viewport{0, 0, 1, 1};
    bool inset() const { return !(viewport == Rect{0, 0, 1, 1}); }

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
