/*
 * Draws the home page in immediate mode: the call that draws a button also reports its press.
 * start fills the labels those buttons read, and kararver decides whether a pass draws the column
 * of buttons or the exit dialog, so one pass never handles both. EXIT turns the dialog on for the
 * next pass, and either answer ends in a quit.
 */
#include "menus/z_anasayfa.h"

#include "ads/YesNoDialog.h"
#include "menus/MenuScreen.h"
#include "platform/core/Config.h"
#include "platform/core/Reflection.h"
#include "platform/net/Url.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

void z_anasayfa::start() {
    // The page's texts are English; the player's stored language is left as chosen.
    hangidil = pf::Settings::getString(keys::kLanguage, "eng");
    oyna = "PLAY";
    dil = pf::Config::get("promo_a_title", "OTHER GAME");
    more = "MORE";
    cikis = "EXIT";
}

void z_anasayfa::drawGui() {
    const int W = menus::screenW(), H = menus::screenH();
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    const int fs = menus::defaultFontSize();
    pf::Gui::skin().button.fontSize = fs;
    pf::Gui::skin().box.fontSize = fs;
    pf::Gui::backgroundColor() = pf::Color{0, 0, 0, 1};

    if (kararver) {
        // Integer division drops fractions: at H = 900 yesY is 450 - 20 = 430 and the second
        // height passed below is 128 + 450 = 578, both within the box, which spans 225 to 725.
        const float yesY = static_cast<float>(H / 2 - H / 45);
        yesno::dialogBox(
            {fW * 0.5f + fW / -6.0f, static_cast<float>(H / 2) + fH * -0.25f, fW / 2.5f, fH / 1.8f},
            "\nDo you want to try our\n other game ?", yesY);
        pf::Gui::backgroundColor() = pf::Color{1, 1, 1, 1};
        // Both answers quit; No is the one that opens nothing first.
        switch (yesno::dialogButtons(yesY, static_cast<float>(H / 7 + H / 2), "Yes", "No")) {
            case yesno::Answer::Yes:
                kararver = false;
                pf::Url::open(menus::storePage("promo_b_package"));
                pf::SceneManager::quit();
                break;
            case yesno::Answer::No:
                pf::SceneManager::quit();
                break;
            case yesno::Answer::None:
                break;
        }
        return;
    }

    // A 1600 x 900 screen gives x = 1000, w about 474 and h 112.5, with tops at 180, 346, 508 and
    // 667. MORE is drawn last yet sits third, above EXIT.
    const float x = fW / 1.6f, w = fH / 1.9f, h = fH * 0.125f;
    if (pf::Gui::button({x, fH / 5.0f, w, h}, oyna)) {
        // The button call has already used the old label, so this text shows from the next pass.
        oyna = "LOADING..";
        pf::SceneManager::loadAfterItIsShown("main_menu");
    }
    if (pf::Gui::button({x, fH / 2.6f, w, h}, dil))
        pf::Url::open(menus::storePage("promo_a_package"));
    if (pf::Gui::button({x, fH / 1.35f, w, h}, cikis)) kararver = true;
    if (pf::Gui::button({x, fH / 1.77f, w, h}, more)) pf::Url::open(menus::developerPage());
}

void z_anasayfa::fields(pf::TypeBuilder<z_anasayfa>& t) {
    PF_FIELD(t, hangidil);
    PF_FIELD(t, oyna);
    PF_FIELD(t, dil);
    PF_FIELD(t, more);
    PF_FIELD(t, cikis);
    PF_FIELD(t, kararver);
}
