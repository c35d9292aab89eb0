#pragma once
// A page button that loads the scene named by `hangisi`: a touch that begins on its sprite on a
// phone, a click of mouse button 0 on it elsewhere.

#include <string>

#include "platform/core/Component.h"

class k_digersayfa : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_digersayfa>& t);
    std::string hangisi;

    void update() override;
};
