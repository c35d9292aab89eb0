/*
 * Polls for taps in update() and loads the scene in `hangisi` when one lands on the object's own
 * ScreenSprite. Phones go through the touches that began in this frame, other platforms through
 * the mouse; a missing sprite or a blocking dialog ends the update before either is read.
 */
#include "menus/k_digersayfa.h"

#include "menus/MenuScreen.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScreenSprite.h"

void k_digersayfa::update() {
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite || pf::Modal::blocks(this)) return;  // an open dialog takes the taps
    if (pf::Input::isPhone()) {
        menus::forEachTouchBegan([&](pf::Vec2 p) { return sprite->hitTest(p); },
                                 [&] { pf::SceneManager::load(hangisi); });
    } else if (pf::Input::mouseButtonDown(0) && sprite->hitTest(pf::Input::mousePosition())) {
        pf::SceneManager::load(hangisi);
    }
}

void k_digersayfa::fields(pf::TypeBuilder<k_digersayfa>& t) {
    PF_FIELD(t, hangisi);
}
