#pragma once
// The camera button: each tap that begins on it flips between the chase camera and the raised
// camera; coming back to the chase view resets its follow distance and height.

#include "platform/core/Component.h"

namespace pf {
class ScreenSprite;
}

class k_CameraControlyeni : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_CameraControlyeni>& t);
    int tik = 0;                       // not used
    pf::Ref<pf::Object> cameramain;    // chase camera, with FollowCamera
    pf::Ref<pf::Object> camerayukari;  // raised camera
    pf::Ref<pf::ScreenSprite> guitexture_camera;
    int degertik = 0;  // 0 while the chase view is on, 1 while the raised view is on

    void update() override;

  private:
    void tap();  // one tap on the button
};
