/*
 * Decides on each drawGui() call between two paths, by the flag under kLanguageChosen. With the
 * flag set it shows the label of the stored language and loads the entry page; without it, it
 * draws the two buttons, and a press stores both language and flag before requesting the same
 * page.
 */
#include "menus/k_dilsecimiilk.h"

#include "menus/LanguageButtons.h"
#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

namespace {
// Lets the callers pass an unset label reference, which is skipped.
void show(pf::ScreenLabel* label, bool on) {
    if (label) label->setEnabled(on);
}
}  // namespace

void k_dilsecimiilk::drawGui() {
    if (pf::Settings::getString(keys::kLanguageChosen) == "1") {
        show(yazi.get(), false);
        const bool english = pf::Settings::getString(keys::kLanguage) == "eng";
        show(yazieng.get(), english);
        show(yazitr.get(), !english);
        pf::SceneManager::load("girissayfasieng");
        // Keeps the buttons from being drawn once a choice exists.
        return;
    }
    show(yazi.get(), true);
    show(yazieng.get(), false);
    show(yazitr.get(), false);
    const menus::LanguageButtons b = menus::languageButtons();
    // The load takes effect after the frame, so the loading text is seen for this frame.
    if (pf::Gui::button(b.english, btnTexture_eng)) {
        pf::Settings::setString(keys::kLanguage, "eng");
        // A second key besides the language: this one alone decides whether the buttons are
        // offered, the language only which label shows.
        pf::Settings::setString(keys::kLanguageChosen, "1");
        pf::SceneManager::loadAfterItIsShown("girissayfasieng");
        if (yazi) yazi->text = "LOADING...";
    }
    if (pf::Gui::button(b.turkish, btnTexture_tr)) {
        pf::Settings::setString(keys::kLanguage, "tr");
        pf::Settings::setString(keys::kLanguageChosen, "1");
        pf::SceneManager::loadAfterItIsShown("girissayfasieng");
        if (yazi) yazi->text = "YUKLENIYOR...";
    }
}

void k_dilsecimiilk::fields(pf::TypeBuilder<k_dilsecimiilk>& t) {
    PF_FIELD(t, yazi);
    PF_FIELD(t, yazieng);
    PF_FIELD(t, yazitr);
    PF_FIELD(t, btnTexture_eng);
    PF_FIELD(t, btnTexture_tr);
}
