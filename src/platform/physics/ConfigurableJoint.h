#pragma once
// TEMPORARY stand-in with the physics layer's declared interface (ConfigurableJoint.h of branch
// `physics` replaces this file). It only keeps its settings.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {

class Rigidbody;

enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint : public Component {
  public:
    Rigidbody* connectedBody = nullptr;
    Vec3 anchor{0.0f}, connectedAnchor{0.0f};
    JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free,
                zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
                angularZMotion = JointMotion::Free;

    void setConnectedBody(Rigidbody* body) { connectedBody = body; }
    void setZMotion(JointMotion m) { zMotion = m; }
};

}  // namespace pf
