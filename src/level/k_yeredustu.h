#pragma once
// Cargo that must not fall: touching the ground ("Terrain") or a forbidden obstacle ("yasak") ends
// the level with the cargo message.

#include <memory>

#include "platform/core/Component.h"

namespace pf {
struct AudioClip;
}

class k_LevelManager;

class k_yeredustu : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_yeredustu>& t);
    pf::Ref<k_LevelManager> levelManager;
    std::shared_ptr<pf::AudioClip> CrashSound;  // set in the scene; not played here

    void onContactBegin(const pf::Contact& contact) override;
};
