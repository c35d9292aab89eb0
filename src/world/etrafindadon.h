#pragma once
// Keeps facing `target` while sliding sideways at 1 metre per second, which takes it around the
// target on a slowly widening path.

#include "platform/core/Component.h"

class etrafindadon : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<etrafindadon>& t);
    pf::Ref<pf::Object> target;

    void update() override;
};
