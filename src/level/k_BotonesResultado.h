#pragma once
// On every HUD sprite of a level: sizes and places its sprite from the screen size by its role at
// start (and again whenever the screen changes size), and for the results panel's menu, retry and
// next buttons acts on a touch.

#include "level/Boton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class ScreenSprite;
}

class k_BotonesResultado : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_BotonesResultado>& t);
    Boton tipoBoton = Boton::menu;
    /// Activated before a results button leaves the level; meant to carry a_reklamgoster.
    pf::Ref<pf::Object> reklamgosterr;

    void start() override;
    void screenResized() override;
    void update() override;

    /// The role's pixel rectangle on a W x H screen (x, y from the sprite's anchor, y up).
    static pf::Rect layout(Boton role, int W, int H);

  private:
    void act(bool byTouch);
    pf::Ref<pf::ScreenSprite> sprite_;
};
