#pragma once
// A full-screen promotion for another game: it covers the page until the player taps it (which
// opens the game's store page, on a phone, while "rtrtr42" is 1) or closes it with its button.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"

class tanitim : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<tanitim>& t);
    std::shared_ptr<pf::Texture> btnTexture;   // the close button
    pf::Ref<pf::ScreenSprite> tanitimTexture;  // the promotion picture
    pf::Ref<pf::ScreenSprite> dokunTexture;    // the area that reacts to a tap
    pf::Ref<pf::Object> elemanlar;             // the page's own elements, hidden meanwhile
    int goster = 1;                            // 1 showing, 2 tapped or closed

    void start() override;
    /// The picture's rectangle from the screen size, as at start.
    void screenResized() override;
    void update() override;
    void drawGui() override;
};
