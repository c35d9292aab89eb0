#pragma once
// A button on a screen sprite or a canvas element of its own object: a tap fires `onClick`. On a
// phone a tap is a touch that begins on it; on a desktop a click, mouse button 0 pressed and
// released on it (touches that come from the mouse are not counted twice). A disabled sprite,
// an inactive object or another component's open dialog (Modal) take no taps.
//
// Scene file:  { "type": "TapButton", "onClick": [ CALL, ... ] }   (calls: see SceneEvent.h)

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneEvent.h"

namespace pf {

class TapButton : public Component {
  public:
    static void fields(TypeBuilder<TapButton>& t);
    SceneEvent onClick;

    void update() override;
    void onDisable() override { armed_ = false; }

  private:
    bool hits(Vec2 screenPoint) const;
    bool armed_ = false;  // mouse button 0 went down on the button and is still held
};

}  // namespace pf
