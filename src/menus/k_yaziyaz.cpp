/*
 * Edits the truck text in `login`, which start() fills from the settings and drawGui() passes
 * through the text field on each call. Only a press of the save button with a short enough text
 * copies it to `pano` and the settings and loads the entry page.
 */
#include "menus/k_yaziyaz.h"

#include "menus/MenuScreen.h"
#include "platform/core/Reflection.h"
#include "platform/core/Utf8.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

void k_yaziyaz::start() {
    const std::string saved = pf::Settings::getString(keys::kTruckText);
    if (saved.empty()) return;  // the scene's truck text and the default stay
    if (pano) pano->text = saved;
    login = saved;
}

void k_yaziyaz::drawGui() {
    const int W = menus::screenW(), H = menus::screenH();
    const float fW = static_cast<float>(W), fH = static_cast<float>(H);
    const int fs = menus::defaultFontSize();
    pf::Gui::skin().button.fontSize = fs;
    pf::Gui::skin().textField.fontSize = fs;

    pf::Gui::box({static_cast<float>(W / 2) + fW / -2.5f, static_cast<float>(H / 2) + fH / -5.0f,
                  fW / 3.0f, fH / 3.0f});
    const float x = static_cast<float>(W / 2) + fW / -2.7f;
    const float w = fW / 3.5f;
    pf::Gui::setNextControlName("user");
    // The field returns the edited text, so it must be written back or typing would be lost.
    login = pf::Gui::textField({x, static_cast<float>(H / 3), w, 60}, login);

    // Counts UTF-16 units, not bytes: "Baba Yorgun" shows 11/13, and a "ş" counts as one although
    // it takes two bytes in UTF-8.
    const size_t n = pf::utf8::utf16Length(login);
    pf::Gui::label({x, fH / 2.4f, w, 40},
                   std::to_string(n) + (n <= kMaxUnits ? "/13" : "/13  En fazla 13 Karekter !"));
    // The button call comes first in the condition, so the button is drawn even when the text is
    // too long; a press then does nothing.
    if (pf::Gui::button({x, fH / 2.1f, w, 40}, "KAYDET") && n <= kMaxUnits) {
        if (pano) pano->text = login;
        pf::Settings::setString(keys::kTruckText, login);
        pf::SceneManager::load("girissayfasieng");
    }
}

void k_yaziyaz::fields(pf::TypeBuilder<k_yaziyaz>& t) {
    PF_FIELD(t, login);
    PF_FIELD(t, pano);
}
