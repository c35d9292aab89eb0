/*
 * Draws two picture buttons at the shared language rectangles and, on a press, stores the
 * language, requests the home page and puts a loading text in that language on the label, if there
 * is one.
 */
#include "menus/k_dilsecimi.h"

#include "menus/LanguageButtons.h"
#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Gui.h"
#include "progress/SettingsKeys.h"

void k_dilsecimi::drawGui() {
    const menus::LanguageButtons b = menus::languageButtons();
    if (pf::Gui::button(b.english, btnTexture_eng)) {
        // Stored before the next scene starts, since a LanguageLabel reads the setting only in its
        // start().
        pf::Settings::setString(keys::kLanguage, "eng");
        pf::SceneManager::loadAfterItIsShown("anasayfa");
        if (yazi) yazi->text = "LOADING...";
    }
    if (pf::Gui::button(b.turkish, btnTexture_tr)) {
        pf::Settings::setString(keys::kLanguage, "tr");
        pf::SceneManager::loadAfterItIsShown("anasayfa");
        if (yazi) yazi->text = "YUKLENIYOR...";
    }
}

void k_dilsecimi::fields(pf::TypeBuilder<k_dilsecimi>& t) {
    PF_FIELD(t, btnTexture_tr);
    PF_FIELD(t, yazi);
    PF_FIELD(t, btnTexture_eng);
}
