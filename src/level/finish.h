#pragma once
// A goal zone: the truck's body collider ("BoxCollider") entering its trigger wins the level.

#include "platform/core/Component.h"

class k_LevelManager;

class finish : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<finish>& t);
    pf::Ref<k_LevelManager> levelManager;

    void onTriggerEnter(pf::Collider& other) override;
};
