#pragma once
// The next-page button of the level-select pages: a touch that begins on its sprite loads
// "main_menu2". Only on a phone; on a desktop the scene puts a k_digersayfa on the same sprite.

#include "platform/core/Component.h"

class z_sonraki : public pf::Component {
  public:
    void update() override;
};
