/*
 * Shows one level's stored progress on its button and opens the level when pressed. start reads
 * the unlock and star values once and picks the pictures from them; update uses the resulting flag
 * and passes a press to CargarNivel. The store is not read again, so a later change shows only
 * after the button starts anew.
 */
#include "level/k_LoadLevelButton.h"

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SceneNames.h"
#include "progress/SettingsKeys.h"
#include "progress/k_GameManager.h"

void k_LoadLevelButton::start() {
    // Level 1 is always playable; its key is never read.
    levelReached = levelToLoad_name == keys::level(1)
                       ? std::string(keys::kUnlocked)
                       : pf::Settings::getString(levelToLoad_name, keys::kLocked);
    star = pf::Settings::getString(levelToLoad_star, keys::kNoStars);
    // Only the exact unlocked value opens the level; a missing key reads as locked.
    nivelDesbloqueado = levelReached == keys::kUnlocked;

    // The first sprite is the button's own, the second the star picture on a child.
    const auto sprites = object().findAllInChildren<pf::ScreenSprite>();
    sprite_ = getComponent<pf::ScreenSprite>();
    // Replaces a link set in the scene, and is empty when fewer than two sprites are found.
    levelStars = sprites.size() > 1 ? sprites[1] : nullptr;

    // A star value that names no picture leaves the star picture without a texture.
    if (!nivelDesbloqueado) {
        if (sprite_) sprite_->texture = pf::Resources::texture("BotonLevelCandado");
        // A locked level shows no stars, whatever its star key holds.
        if (levelStars) levelStars->texture = pf::Resources::texture("Stars_0");
    } else {
        if (sprite_)
            sprite_->texture = pf::Resources::texture("BotonLevel" + std::to_string(levelToLoad));
        // recordWin stores the stars as a plain number, so "3" selects "Stars_3".
        if (levelStars) levelStars->texture = pf::Resources::texture("Stars_" + star);
    }
}

void k_LoadLevelButton::update() {
    if (!sprite_ || !nivelDesbloqueado) return;
    if (pf::Input::isPhone()) {
        for (const pf::Touch& t : pf::Input::touches())
            if (t.phase == pf::TouchPhase::Began && sprite_->hitTest(t.position))
                CargarNivel(std::to_string(levelToLoad));
    } else if (pf::Input::mouseButtonDown(0) && sprite_->hitTest(pf::Input::mousePosition())) {
        CargarNivel(std::to_string(levelToLoad));
    }
}

void k_LoadLevelButton::CargarNivel(const std::string& level) {
    // Set before the load, because the loading scene takes the level's name from here when it
    // starts.
    k_GameManager::levelToLoad = scenes::level(level);
    pf::SceneManager::load(scenes::kLoading);
}

void k_LoadLevelButton::fields(pf::TypeBuilder<k_LoadLevelButton>& t) {
    PF_FIELD(t, levelToLoad);
    PF_FIELD(t, levelToLoad_name);
    PF_FIELD(t, levelToLoad_star);
    PF_FIELD(t, levelStars);
    PF_FIELD(t, nivelDesbloqueado);
    PF_FIELD(t, levelReached);
    PF_FIELD(t, star);
}
