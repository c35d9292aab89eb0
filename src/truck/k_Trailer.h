#pragma once
// The trailer's body: a solid contact with anything but "Ground" or "Acoplado" is a crash.

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace pf {
struct AudioClip;
}

class k_LevelManager;

class k_Trailer : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_Trailer>& t);
    /// Whether touching an object of this name is no crash for the trailer.
    static bool harmless(const std::string& name) { return name == "Ground" || name == "Acoplado"; }
    pf::Ref<k_LevelManager> levelManager;  // found at start by the tag "LevelManager"
    std::shared_ptr<pf::AudioClip> CrashSound;

    void start() override;
    void onContactBegin(const pf::Contact& contact) override;
};
