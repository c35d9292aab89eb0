#pragma once
// The truck's hitch point: a trigger zone that notices the trailer's hitch point (tagged
// "EngancheAcoplado"), shows the hitch button and connects or releases the trailer's joint.

#include <memory>

#include "platform/core/Component.h"

namespace pf {
class Joint;
class RigidBody;
class ScreenSprite;
struct Texture;
}  // namespace pf

class k_EngancheCamion : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_EngancheCamion>& t);
    std::shared_ptr<pf::Texture> texturatDesenganchar;  // button picture while hitched
    bool permitirEnganchar = false;                     // the trailer's hitch point is in the zone
    bool enganchado = false;                            // the trailer is hitched
    pf::Ref<pf::Joint> cfgJoint;                        // the trailer's joint
    pf::Ref<pf::RigidBody> engancheCamion;              // the truck side of the joint
    pf::Ref<pf::ScreenSprite> guiEnganche;              // the hitch button
    std::shared_ptr<pf::Texture> texturaEnganchar;      // button picture while not hitched

    void start() override;
    void onTriggerStay(pf::Collider& other) override;
    void onTriggerExit(pf::Collider& other) override;

    void Enganchar();
    void Desenganchar();
};
