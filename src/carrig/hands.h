#pragma once
// The driver's hands on the 3D steering wheel (on the hands model). Every frame the wheel angle of
// the car above (clamped to +-340 degrees) poses one goal per hand: near the centre the goals
// twist from their rest poses; further round they are blended toward markers on the wheel while
// the hand travels open and re-grips. In the animator's IK pass the hands are pinned to the goals
// and the elbows pulled toward the hints.

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Object;
}
class car;

class hands : public pf::Component, public pf::AnimatorIKHandler {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<hands>& t);
    pf::Ref<pf::Object> leftIkTarget;
    pf::Ref<pf::Object> leftIkTarget2;
    pf::Ref<pf::Object> leftIkTarget3;
    pf::Ref<pf::Object> leftIkTarget4;
    pf::Ref<pf::Object> leftIkTarget5;
    pf::Ref<pf::Object> rightIkTarget;
    pf::Ref<pf::Object> rightIkTarget2;
    pf::Ref<pf::Object> rightIkTarget3;
    pf::Ref<pf::Object> rightIkTarget4;
    pf::Ref<pf::Object> rightIkTarget5;
    pf::Ref<pf::Object> hintLeft;
    pf::Ref<pf::Object> hintRight;

    void start() override;
    void update() override;
    void onAnimatorIK(int layerIndex) override;

    /// Poses both goals for a wheel angle (degrees; clamped here).
    void pose(float wheelAngle);
    float steer() const { return steerangle; }

  private:
    void setOpen(const char* name, bool on);

    pf::Ref<pf::Animator> anim;
    float ikWeightLeft1 = 1.0f;
    float ikWeightRight1 = 1.0f;
    float steerangle = 0;
    float rightHandAngle = 0;
    float leftHandAngle = 0;
    [[maybe_unused]] float test = 0;  // one of the rig's named fields; nothing reads it
    pf::Quat rightHandDefaulRot{1, 0, 0, 0};
    pf::Vec3 rightHandDefaultPos{0.0f};
    pf::Quat leftHandDefaulRot{1, 0, 0, 0};
    pf::Vec3 leftHandDefaultPos{0.0f};
    pf::Quat rightHandDefaulRot3{1, 0, 0, 0};
    pf::Vec3 rightHandDefaultPos3{0.0f};
    pf::Quat leftHandDefaulRot3{1, 0, 0, 0};
    pf::Vec3 leftHandDefaultPos3{0.0f};
    pf::Quat rightHandDefaulRot5{1, 0, 0, 0};
    pf::Vec3 rightHandDefaultPos5{0.0f};
    pf::Quat leftHandDefaulRot5{1, 0, 0, 0};
    pf::Vec3 leftHandDefaultPos5{0.0f};
};
