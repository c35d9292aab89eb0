/*
 * Runs a level from its first second to its result. start begins a repeating Clock, which ends in
 * GameOver at zero; goal zones call Win, while obstacles and fallen cargo call GameOver. Those
 * callers test gameEnded first, because Win and GameOver do not check it themselves. Both stop the
 * clock before they swap the controls for the results panel.
 */
#include "level/k_LevelManager.h"

#include "level/LevelRules.h"
#include "platform/core/Reflection.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SettingsKeys.h"

void k_LevelManager::start() {
    StartClock();
    gameEnded = false;
}

void k_LevelManager::StartClock() {
    repeat("Clock", 1.0f, 1.0f, [this] { Clock(); });
}

void k_LevelManager::StopClock() {
    stopRepeating("Clock");
}

// The label is written before the test, so it shows 0 when time runs out. From 30, the first tick
// shows 29 and the thirtieth ends the level.
void k_LevelManager::Clock() {
    --time;
    if (TimerLabel) TimerLabel->text = std::to_string(time);
    if (time <= 0) {
        StopClock();
        GameOver("Time Out!");
    }
}

// Claims the outcome without setting gameEnded, so the first call returns true and a second one
// false, even before a result is shown.
bool k_LevelManager::Decide() {
    if (gameEnded || decided_) return false;
    decided_ = true;
    StopClock();
    return true;
}

void k_LevelManager::GameOver(const std::string& reason) {
    // Stopped first, so that the panel keeps the reason that ended the level.
    StopClock();
    if (resultLabel) resultLabel->text = reason;
    level::setActive(tpause, false);
    level::setActive(tcamera, false);
    level::setActive(GUIGameControls, false);
    level::setActive(GUIResults, true);
    level::setActive(GUIButtonNextLevel, false);
    gameEnded = true;
}

void k_LevelManager::Win() {
    StopClock();
    level::setActive(tpause, false);
    level::setActive(tcamera, false);
    level::setActive(GUIGameControls, false);
    level::setActive(GUIResults, true);

    // Sets nextLevel and gameEnded through the references; the stars come from the time at which
    // the clock stopped.
    level::recordWin(
        "k_LevelManager",
        {time, timeFor3Stars, timeFor2Stars, starsResult, resultLabel, GUIButtonNextLevel},
        keys::kLastKeyedLevel, nextLevel, gameEnded);
}

std::string k_LevelManager::LevelId(const std::string& name) {
    return level::secondPiece(name);
}

void k_LevelManager::fields(pf::TypeBuilder<k_LevelManager>& t) {
    PF_FIELD(t, GUIGameControls);
    PF_FIELD(t, GUIResults);
    PF_FIELD(t, GUIButtonNextLevel);
    PF_FIELD(t, TimerLabel);
    PF_FIELD(t, time);
    PF_FIELD(t, timeFor3Stars);
    PF_FIELD(t, timeFor2Stars);
    PF_FIELD(t, starsResult);
    PF_FIELD(t, resultLabel);
    PF_FIELD(t, tcamera);
    PF_FIELD(t, tpause);
    PF_STATIC(t, nextLevel);
    PF_STATIC(t, gameEnded);
    // A level decided by its zones (level 20) calls this before it shows the outcome.
    PF_METHOD(t, Decide);
}
