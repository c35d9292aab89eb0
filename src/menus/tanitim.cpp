/*
 * Runs a promotion picture over a page whose elements stay hidden until it is dismissed. `goster`
 * is the shared state: start() sets 1, and either a touch on `dokunTexture`, which also opens the
 * store page, or the close button sets 2, after which update() and drawGui() do nothing more.
 * screenResized() lays out the picture, and drawGui() places the close button from that rectangle.
 */
#include "menus/tanitim.h"

#include "menus/MenuScreen.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

void tanitim::start() {
    goster = 1;
    if (elemanlar) elemanlar->setActive(false);
    // Lays the picture out once now, before drawGui() reads its size.
    screenResized();
}

void tanitim::screenResized() {
    if (!tanitimTexture) return;
    const float W = static_cast<float>(menus::screenW());
    const float H = static_cast<float>(menus::screenH());
    // Written one after the other: x and y use the width and height just written.
    pf::Rect r = tanitimTexture->rect;
    // At 1280 by 720 the picture becomes about 1137.8 wide and 600 high, placed at x 71.1 and y
    // 50.
    r.width = W + W / -9.0f;
    tanitimTexture->rect = r;
    r = tanitimTexture->rect;
    r.height = H / 1.2f;
    tanitimTexture->rect = r;
    r = tanitimTexture->rect;
    r.x = (W - r.width) * 0.5f;
    tanitimTexture->rect = r;
    r = tanitimTexture->rect;
    r.y = (H - r.height) * 0.5f - 10.0f;
    tanitimTexture->rect = r;
}

void tanitim::update() {
    // An absent setting reads as 1, so the offer takes touches unless another value was stored.
    if (pf::Settings::getInt(keys::kPromoOffer, 1) != 1 || goster != 1 || !pf::Input::isPhone())
        return;
    if (!dokunTexture) return;
    menus::forEachTouchBegan([&](pf::Vec2 p) { return dokunTexture->hitTest(p); },
                             [&] {
                                 if (tanitimTexture) tanitimTexture->setEnabled(false);
                                 dokunTexture->setEnabled(false);
                                 if (elemanlar) elemanlar->setActive(true);
                                 goster = 2;
                                 pf::Url::open(menus::storePage("tanitim_package"));
                             });
}

void tanitim::drawGui() {
    if (goster != 1) return;
    pf::Gui::backgroundColor() = pf::Color{0, 0, 0, 0};
    const float W = static_cast<float>(menus::screenW());
    const float H = static_cast<float>(menus::screenH());
    // At 1280 by 720 the square is about 106.7 wide at (1157.7, 25), across the picture's right
    // edge at 1208.9. Without a picture both sizes are 0 and it moves to (588.8, 225).
    const float pw = tanitimTexture ? tanitimTexture->rect.width : 0;
    const float ph = tanitimTexture ? tanitimTexture->rect.height : 0;
    // A square near the picture's top-right corner; it opens no link.
    if (pf::Gui::button(
            {(W + pw) * 0.5f + W / -25.0f, (H - ph) / 3.0f - 15.0f, W / 12.0f, W / 12.0f},
            btnTexture)) {
        if (tanitimTexture) tanitimTexture->setEnabled(false);
        if (elemanlar) elemanlar->setActive(true);
        goster = 2;
    }
}

void tanitim::fields(pf::TypeBuilder<tanitim>& t) {
    PF_FIELD(t, btnTexture);
    PF_FIELD(t, tanitimTexture);
    PF_FIELD(t, dokunTexture);
    PF_FIELD(t, elemanlar);
    PF_FIELD(t, goster);
}
