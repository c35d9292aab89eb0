#include "level/k_LevelManagerwin.h"

#include "level/LevelRules.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SettingsKeys.h"
#include "progress/k_GameManager.h"

void k_LevelManagerwin::start() {
    gameEnded = false;
    Win();
}

void k_LevelManagerwin::Win() {
    level::setActive(arabakolu, false);
    level::setActive(lastik, false);
    level::setActive(tpause, false);
    level::setActive(tcamera, false);
    level::setActive(GUIGameControls, false);
    level::setActive(GUIResults, true);
    level::setActive(levelmaneegerr2, false);

    const std::string sceneName = pf::SceneManager::currentName();
    const std::optional<int> id = level::levelNumber(sceneName);
    if (id)
        nextLevel = *id + 1;
    else
        pf::Log::info("k_LevelManagerwin: scene '" + sceneName +
                      "' has no level number; nothing is stored");
    gameEnded = true;

    const int stars = level::starsFor(time, timeFor3Stars, timeFor2Stars);
    if (id && *id >= keys::kFirstKeyedLevel && *id <= kLastStoredLevel)
        pf::Settings::setString(keys::levelStar(*id), std::to_string(stars));

    if (starsResult)
        starsResult->texture = pf::Resources::texture("Stars_" + std::to_string(stars));
    if (resultLabel) resultLabel->text = level::starMessage(stars);

    if (!id) return;
    if (*id == k_GameManager::totalLevels) {
        if (resultLabel) resultLabel->text = level::allLevelsMessage();
        level::setActive(GUIButtonNextLevel, false);
    } else if (nextLevel >= keys::kFirstKeyedLevel && nextLevel <= kLastStoredLevel) {
        pf::Settings::setString(keys::level(nextLevel), keys::kUnlocked);
    }
}

std::string k_LevelManagerwin::LevelId(const std::string& name) {
    return level::secondPiece(name);
}

void k_LevelManagerwin::fields(pf::TypeBuilder<k_LevelManagerwin>& t) {
    PF_FIELD(t, arabakolu);
    PF_FIELD(t, levelmaneegerr2);
    PF_FIELD(t, lastik);
    PF_FIELD(t, GUIGameControls);
    PF_FIELD(t, GUIResults);
    PF_FIELD(t, GUIButtonNextLevel);
    PF_FIELD(t, tcamera);
    PF_FIELD(t, tpause);
    PF_FIELD(t, time);
    PF_FIELD(t, timeFor3Stars);
    PF_FIELD(t, timeFor2Stars);
    PF_FIELD(t, starsResult);
    PF_FIELD(t, resultLabel);
    PF_STATIC(t, nextLevel);
    PF_STATIC(t, gameEnded);
}
