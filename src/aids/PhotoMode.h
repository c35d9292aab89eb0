#pragma once
// Photo mode for free drive: a key (P by default, on a desktop) switches to the free-flight
// camera and back. Meanwhile the car stands frozen where it was (its body leaves the simulation)
// and the free camera, placed where the view was, flies with the right mouse button and the
// movement keys.

#include <string>

#include "platform/core/Component.h"

namespace pf {
class RigidBody;
class Object;
}  // namespace pf

class PhotoMode : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<PhotoMode>& t);
    pf::Ref<pf::Object>
        freeCamera;              // carries a Camera (drawn over the others) and a FreeflightCamera
    pf::Ref<pf::RigidBody> car;  // the body frozen while the photo is taken
    std::string key = "P";

    void update() override;
    void Toggle();

  private:
    bool on = false;
};
