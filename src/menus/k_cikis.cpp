#include "menus/k_cikis.h"

#include "ads/YesNoDialog.h"
#include "menus/MenuScreen.h"
#include "platform/core/Config.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"
#include "progress/SettingsKeys.h"

void k_cikis::start() {
    // The player's stored language is left as chosen (an absent one reads as English here).
    durum = true;
    genislik = static_cast<float>(menus::screenW()) / 5.0f;  // not recomputed on a resize
}

void k_cikis::update() {
    // 82 frames a cycle: 40 growing, one turning, 40 shrinking, one turning.
    if (durum) {
        if (say == 40) {
            durum = false;
        } else {
            genislik += 0.3f;
            ++say;
        }
    } else {
        if (say == 0) {
            durum = true;
        } else {
            genislik -= 0.3f;
            --say;
        }
    }
    if (pf::Input::platform() == pf::Platform::Android && menus::backKeyHeld()) karar = true;
    // On a desktop Escape (or a pad's B) asks the same question; an iPhone has no back key.
    if (!pf::Input::isPhone() && pf::Input::backKeyDown()) karar = true;
    // The confirmation sits over the page's buttons: while it is open they take no tap.
    if (karar)
        pf::Modal::hold(this);
    else
        pf::Modal::release(this);
}

void k_cikis::drawGui() {
    const int W = menus::screenW(), H = menus::screenH();
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    if (karar) {
        const int fs = menus::defaultFontSize();
        pf::Gui::skin().button.fontSize = fs;
        pf::Gui::skin().label.fontSize = fs;
        const bool english = pf::Settings::getString(keys::kLanguage, "eng") == "eng";
        if (yesno::exitQuestion({fW * 0.5f + fW / -7.2f, static_cast<float>(H / 2) + fH / -4.4f,
                                 fW / 3.0f, fH / 2.3f},
                                english ? "\nARE YOU SURE YOU WANT TO\n EXIT GAME ?"
                                        : "\nOYUNDAN CIKMAK\nISTIYOR MUSUNUZ ?",
                                english))
            karar = false;
    }
    pf::Gui::backgroundColor() = pf::Color{0, 0, 0, 0};
    pf::Gui::skin().button.bold = true;
    if (pf::Gui::button({10, 10, genislik, genislik}, iconn))
        pf::Url::open(menus::storePage("promo_a_package"));
    if (pf::Gui::button({0.5f, fH / 1.55f, fW / 4.5f, fW / 4.5f}, face)) {
        // The social network's app first; its web page when the app link cannot be opened.
        if (!pf::Url::open("fb://page/" + pf::Config::get("social_page_id", "000000000000000")))
            pf::Url::open(pf::Config::get("social_page_url", "https://www.facebook.com/example"));
    }
}

void k_cikis::fields(pf::TypeBuilder<k_cikis>& t) {
    PF_FIELD(t, karar);
    PF_FIELD(t, durum);
    PF_FIELD(t, say);
    PF_FIELD(t, iconn);
    PF_FIELD(t, face);
    PF_FIELD(t, genislik);
}
