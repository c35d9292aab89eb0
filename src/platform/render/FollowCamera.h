#pragma once
// A chase camera: stays `distance` metres behind and `height` metres above its target, turns
// toward the target's heading and follows its height with damping, and looks at the target.
// Registered as "FollowCamera"; runs after every update (afterUpdate).

#include "platform/core/Component.h"

namespace pf {

class FollowCamera : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<FollowCamera>& t);
    Ref<Object> target;
    float distance = 10;        // metres behind the target, measured on the ground plane
    float height = 5;           // metres above the target
    float heightDamping = 2;    // per second; larger follows height changes faster
    float rotationDamping = 3;  // per second; larger follows turns faster

    void afterUpdate() override;
};

}  // namespace pf
