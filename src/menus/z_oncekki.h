#pragma once
// The previous-page button of the level-select pages: a touch that begins on its sprite loads
// "main_menu". Only on a phone; on a desktop the scene puts a k_digersayfa on the same sprite.

#include "platform/core/Component.h"

class z_oncekki : public pf::Component {
  public:
    void update() override;
};
