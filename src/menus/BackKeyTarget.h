#pragma once
// The back key (Escape on a desktop) leads to the scene `leadsTo`: the way out of screens that
// have no other, such as free drive.

#include <string>

#include "platform/core/Component.h"

class BackKeyTarget : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<BackKeyTarget>& t);
    std::string leadsTo = "girissayfasieng";

    void update() override;
};
