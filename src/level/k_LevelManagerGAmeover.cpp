/*
 * Switches the whole screen to the crash result in one pass at start, with no countdown and no
 * call from outside. The controls, the truck's linked parts and the linked level manager object go
 * inactive, and the results panel appears. Links left empty in the scene are skipped.
 */
#include "level/k_LevelManagerGAmeover.h"

#include "level/LevelRules.h"
#include "platform/core/Reflection.h"
#include "platform/ui/ScreenLabel.h"

void k_LevelManagerGAmeover::start() {
    if (resultLabel) resultLabel->text = "Crashed !";
    level::setActive(tpause, false);
    level::setActive(tcamera, false);
    level::setActive(GUIGameControls, false);
    level::setActive(arabakolu, false);
    level::setActive(levelmaneegerr, false);
    level::setActive(GUIResults, true);
    // A crash unlocks nothing, so the panel offers no way on to the next level.
    level::setActive(GUIButtonNextLevel, false);
    level::setActive(lastik, false);
}

void k_LevelManagerGAmeover::fields(pf::TypeBuilder<k_LevelManagerGAmeover>& t) {
    PF_FIELD(t, levelmaneegerr);
    PF_FIELD(t, lastik);
    PF_FIELD(t, GUIGameControls);
    PF_FIELD(t, GUIResults);
    PF_FIELD(t, GUIButtonNextLevel);
    PF_FIELD(t, arabakolu);
    PF_FIELD(t, tcamera);
    PF_FIELD(t, tpause);
    PF_FIELD(t, resultLabel);
    PF_STATIC(t, nextLevel);
    PF_STATIC(t, gameEnded);
}
