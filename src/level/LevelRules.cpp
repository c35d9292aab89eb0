/*
 * Holds the win logic that k_LevelManager and k_LevelManagerwin share, as free functions without
 * state of their own; each caller passes its statics in by reference. recordWin drives the rest:
 * it takes the level number from the scene name through levelNumber and secondPiece, rates the
 * seconds left with starsFor, then writes the store and the results panel. Missing panel links are
 * skipped, so a partly filled panel still records the win.
 */
#include "level/LevelRules.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SettingsKeys.h"
#include "progress/k_GameManager.h"

namespace level {

// The higher threshold is tested first and equality earns the star: with 20 and 10, 20 seconds
// give 3, 19 give 2 and 9 give 1.
int starsFor(int secondsLeft, int for3, int for2) {
    if (secondsLeft >= for3) return 3;
    if (secondsLeft >= for2) return 2;
    return 1;
}

std::string starMessage(int stars) {
    const bool en = keys::english();
    switch (stars) {
        case 3:
            return en ? "Excellent!" : "Mukemmel!";
        case 2:
            return en ? "Good job!" : "Guzel! Fena degil";
        default:
            return en ? "Could be better..." : "Daha iyisini yapabilirsiniz...";
    }
}

std::string allLevelsMessage() {
    return keys::english() ? "You've unlocked all levels!" : "Tebrikler! Tum leveleri bitirdiniz..";
}

// For "level_7_b" the underscores are at 5 and 7, so one character from index 6 is returned, "7".
// With a single underscore the whole rest of the name is the piece.
std::string secondPiece(const std::string& name) {
    const auto first = name.find('_');
    if (first == std::string::npos) return "";
    const auto second = name.find('_', first + 1);
    return name.substr(first + 1,
                       second == std::string::npos ? std::string::npos : second - first - 1);
}

std::optional<int> levelNumber(const std::string& name) {
    const std::string piece = secondPiece(name);
    const char* b = piece.data();
    const char* e = b + piece.size();
    if (b != e && *b == '+') ++b;  // a decimal number may carry its sign
    int v = 0;
    auto [end, ec] = std::from_chars(b, e, v);
    // The number must fill the whole piece: "7b" stops before the end, an empty piece has no
    // digits and a value too large for int sets ec, so each yields nothing.
    if (b == e || ec != std::errc() || end != e) return std::nullopt;
    return v;
}

void setActive(pf::Ref<pf::Object> o, bool on) {
    if (o) o->setActive(on);
}

void recordWin(const std::string& who, const WinPanel& panel, int lastStoredLevel, int& nextLevel,
               bool& gameEnded) {
    const std::string sceneName = pf::SceneManager::currentName();
    const std::optional<int> id = levelNumber(sceneName);
    if (id)
        nextLevel = *id + 1;
    else
        pf::Log::info(who + ": scene '" + sceneName + "' has no level number; nothing is stored");
    gameEnded = true;

    const int stars = starsFor(panel.time, panel.timeFor3Stars, panel.timeFor2Stars);
    if (id && *id >= keys::kFirstKeyedLevel && *id <= lastStoredLevel)
        pf::Settings::setString(keys::levelStar(*id), std::to_string(stars));

    if (panel.starsResult)
        panel.starsResult->texture = pf::Resources::texture("Stars_" + std::to_string(stars));
    if (panel.resultLabel) panel.resultLabel->text = starMessage(stars);

    if (!id) return;
    // Runs after the star message was set, so the all-levels text replaces it; the stars stored
    // above stay.
    if (*id == k_GameManager::totalLevels) {
        if (panel.resultLabel) panel.resultLabel->text = allLevelsMessage();
        setActive(panel.nextButton, false);
    } else if (nextLevel >= keys::kFirstKeyedLevel && nextLevel <= lastStoredLevel) {
        pf::Settings::setString(keys::level(nextLevel), keys::kUnlocked);
    }
}

}  // namespace level
