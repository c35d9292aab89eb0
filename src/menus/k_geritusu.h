#pragma once
// The back key (Escape on a desktop) leads to the scene `hangisi`: the way out of screens that
// have no other, such as free drive.

#include <string>

#include "platform/core/Component.h"

class k_geritusu : public pf::Component {
  public:
    static void describe(pf::TypeBuilder<k_geritusu>& t);
    std::string hangisi = "girissayfasieng";

    void update() override;
};
