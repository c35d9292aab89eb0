#pragma once
// The "loading" scene's loader: opens the level scene chosen last (k_GameManager::levelToLoad).

#include "platform/core/Component.h"

class k_LoadLevel : public pf::Component {
  public:
    void start() override;
};
