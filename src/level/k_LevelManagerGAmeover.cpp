#include "level/k_LevelManagerGAmeover.h"

#include "level/LevelRules.h"
#include "platform/ui/ScreenLabel.h"

void k_LevelManagerGAmeover::start() {
    if (resultLabel) resultLabel->text = "Crashed !";
    level::setActive(tpause, false);
    level::setActive(tcamera, false);
    level::setActive(GUIGameControls, false);
    level::setActive(arabakolu, false);
    level::setActive(levelmaneegerr, false);
    level::setActive(GUIResults, true);
    level::setActive(GUIButtonNextLevel, false);
    level::setActive(lastik, false);
}
