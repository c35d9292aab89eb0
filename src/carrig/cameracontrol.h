#pragma once
// Cycles the car rig's cameras: a touch on the button (a mouse click on a desktop, the mouse
// being touch 0) or the C key goes to the next camera, after the last back to the first. The
// driver's hands show only in the second camera.

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/ScreenSprite.h"

namespace pf {
class Camera;
class Object;
}  // namespace pf

class cameracontrol : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<cameracontrol>& t);
    std::vector<pf::Ref<pf::Camera>> cam;
    pf::Ref<pf::Object> hands;
    int forward = 0;  // cleared every frame, not otherwise used
    pf::Ref<pf::ScreenSprite> guitexture_pause;

    void CameraSwitch();
    void update() override;

    int index() const { return ix; }

  private:
    void switchCamera(int wrapTo);
    int ix = 0;
};
