#pragma once
// A joint between this object's RigidBody and `connectedBody` (or the world where the body stands,
// when null). Each linear and angular axis (the joint's local axes) is locked, limited or free.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class RigidBody;
class PhysicsWorld;

enum class JointMotion { Locked, Limited, Free };

class Joint : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Joint>& t);
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0.0f};           // local to this body
    Vec3 connectedAnchor{0.0f};  // local to the connected body (world point when none)
    bool autoConfigureConnectedAnchor = true;
    JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free,
                zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
                angularZMotion = JointMotion::Free;
    float linearLimit = 0;    // m, for Limited linear axes
    float angularLimit = 45;  // degrees, for Limited angular axes

    /// Re-attaches at the current poses: nothing jumps.
    void setConnectedBody(RigidBody* body);
    void setZMotion(JointMotion m);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    bool dirty_ = true;
};

}  // namespace pf
