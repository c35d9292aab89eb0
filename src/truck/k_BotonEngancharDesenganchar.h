#pragma once
// The hitch button on its screen sprite: a tap hitches the trailer when the hitch allows it, or
// unhitches it, and tells the truck whether a trailer is attached.

#include "platform/core/Component.h"

namespace pf {
class FollowCamera;
}

class k_CamionManejo;
class k_EngancheCamion;

class k_BotonEngancharDesenganchar : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_BotonEngancharDesenganchar>& t);
    float newCameraPosition = 0;             // not used
    float newCameraPivotPosition = 0;        // not used
    pf::Ref<pf::FollowCamera> smoothFollow;  // not used
    pf::Ref<k_CamionManejo> truckScript;
    pf::Ref<k_EngancheCamion> engancheAcopladoScript;

    void start() override;
    void update() override;
    void FarCamera() {}
    void NearCamera() {}

  private:
    void toggle();
};
