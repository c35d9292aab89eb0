/*
 * Shows and records a win as soon as the component starts. start clears this class's own gameEnded
 * and calls Win, which puts the linked objects away, opens the results panel and leaves the rest
 * to level::recordWin, where gameEnded turns true again.
 */
#include "level/k_LevelManagerwin.h"

#include "level/LevelRules.h"
#include "platform/core/Reflection.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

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

    // A win of level 23 stores its stars, but nextLevel becomes 24, past kLastStoredLevel, so no
    // unlock is written. With the default fields, 30 seconds against a threshold of 0 give three
    // stars.
    level::recordWin(
        "k_LevelManagerwin",
        {time, timeFor3Stars, timeFor2Stars, starsResult, resultLabel, GUIButtonNextLevel},
        kLastStoredLevel, nextLevel, gameEnded);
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
