/*
 * Reads the stored language once in start(), then looks separately for a ScreenLabel and a
 * ScreenSprite on the same object and swaps the text of one and the texture of the other. Either
 * may be missing, and an object with both gets both.
 */
#include "menus/LanguageLabel.h"

#include "platform/core/Reflection.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SettingsKeys.h"

void LanguageLabel::start() {
    const bool english = pf::Settings::getString(keys::kLanguage) == "eng";
    if (auto* label = getComponent<pf::ScreenLabel>()) {
        const std::string& text = english ? eng : tr;
        if (!text.empty()) label->text = text;
    }
    if (auto* sprite = getComponent<pf::ScreenSprite>()) {
        const auto& picture = english ? engTexture : trTexture;
        if (picture) sprite->texture = picture;
    }
}

void LanguageLabel::fields(pf::TypeBuilder<LanguageLabel>& t) {
    PF_FIELD(t, eng);
    PF_FIELD(t, tr);
    PF_FIELD(t, engTexture);
    PF_FIELD(t, trTexture);
}
