/*
 * Gives one entry-page button its behaviour: update() finds a tap on the object's sprite and hands
 * it to act(), which picks the action by `tipoBotonn`. Roles that load a slower-looking change of
 * page first call calis() to swap the menu for the loading picture. Separately, drawGui() draws
 * the exit question for as long as `karar` is true.
 */
#include "menus/k_girissayfasi.h"

#include "ads/YesNoDialog.h"
#include "menus/MenuScreen.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Modal.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

// Each reference is optional; an unset one is skipped and the others still change.
void k_girissayfasi::calis() {
    if (kamyon) kamyon->setActive(false);
    if (menu) menu->setActive(false);
    if (yuklen) yuklen->setEnabled(true);
}

void k_girissayfasi::act() {
    // Four separate checks: an action may change the role before the next one is looked at.
    if (tipoBotonn == Botonn::oyna) {
        calis();
        pf::SceneManager::load("main_menu");
    }
    if (tipoBotonn == Botonn::ayar) {
        calis();
        // Any stored value other than "eng", an absent one included, leads to the Turkish page.
        pf::SceneManager::load(pf::Settings::getString(keys::kLanguage) == "eng" ? "dilseceng"
                                                                                 : "dilsectr");
    }
    // Opens a link without calis(), because this scene stays loaded and its menu must remain
    // visible.
    if (tipoBotonn == Botonn::market) pf::Url::open(menus::developerPage());
    if (tipoBotonn == Botonn::arka) pf::SceneManager::load("yaziyaz");
}

void k_girissayfasi::update() {
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite || pf::Modal::blocks(this)) return;  // an open dialog takes the taps
    if (pf::Input::isPhone()) {
        menus::forEachTouchBegan([&](pf::Vec2 p) { return sprite->hitTest(p); }, [&] { act(); });
    } else if (pf::Input::mouseButtonDown(0) && sprite->hitTest(pf::Input::mousePosition())) {
        act();
    }
}

void k_girissayfasi::drawGui() {
    if (!karar) return;
    const bool english = pf::Settings::getString(keys::kLanguage) == "eng";
    const int W = menus::screenW(), H = menus::screenH();
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    // At 1280 by 720 the dialog starts near (454.5, 196.4) and is about 426.7 wide and 313 high. A
    // true result closes it by clearing `karar`.
    if (yesno::exitQuestion({static_cast<float>(W / 2) + fW / -6.9f,
                             static_cast<float>(H / 2) + fH / -4.4f, fW / 3.0f, fH / 2.3f},
                            english ? "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"
                                    : "\nOYUNDAN CIKMAK ISTIYOR MUSUNUZ ?",
                            english))
        karar = false;
}

void k_girissayfasi::fields(pf::TypeBuilder<k_girissayfasi>& t) {
    PF_FIELD(t, kamyon);
    PF_FIELD(t, menu);
    PF_FIELD(t, yuklen);
    PF_FIELD(t, tipoBotonn);
    PF_FIELD(t, karar);
}
