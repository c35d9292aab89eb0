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
    k_LevelManager* levelManager = nullptr;
    std::shared_ptr<pf::AudioClip> CrashSound;  // set in the scene; not played here

    void onContactBegin(const pf::Contact& contact) override;
};
