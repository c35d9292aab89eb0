#include "progress/k_GameManager.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Gui.h"
#include "progress/SceneNames.h"

void k_GameManager::start() {
    totalLevels = 26;
}

void k_GameManager::update() {
    // Only the Android build looks at its back button here.
    if (pf::Input::platform() == pf::Platform::Android &&
        (pf::Input::key("Back") || pf::Input::key("Escape")))
        karar = true;
    // A desktop has no back button: Escape (or a pad's B) leads back from the menu pages the same
    // way. In a level Escape is the pause key, so there it is left alone.
    if (!pf::Input::isPhone() && pf::Input::backKeyDown() &&
        pf::SceneManager::currentName().rfind(scenes::level(""), 0) != 0)
        karar = true;
}

void k_GameManager::drawGui() {
    const int size =
        static_cast<int>(static_cast<float>(pf::Input::screenWidth()) / 800.0f * 25.0f);
    pf::GuiSkin& skin = pf::Gui::skin();
    skin.button.fontSize = size;
    skin.label.fontSize = size;
    skin.box.fontSize = size;
    if (karar) pf::SceneManager::load(scenes::kHome);
}

void k_GameManager::fields(pf::TypeBuilder<k_GameManager>& t) {
    PF_FIELD(t, karar);
    PF_STATIC(t, totalLevels);
    PF_STATIC(t, levelToLoad);
}
