#pragma once
// A five-second countdown on a text element of the scene's canvas, started by the scene.

#include <string>

#include "platform/core/Component.h"

namespace pf {
class UIText;
}

class watchadstime : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<watchadstime>& t);
    pf::Ref<pf::UIText> timer;
    int time = 5;

    /// Starts the countdown; `reason` is not used.
    void GameOver(const std::string& reason);
    void StartClock();
    void StopClock();
    void Clock();
};
