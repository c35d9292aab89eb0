#pragma once
// A forbidden obstacle: the truck's body collider ("BoxCollider") touching it ends the level.

#include "platform/core/Component.h"

class k_LevelManager;

class yasak : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<yasak>& t);
    pf::Ref<k_LevelManager> levelManager;

    void onContactBegin(const pf::Contact& contact) override;
};
