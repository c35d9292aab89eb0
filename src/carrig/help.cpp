#include "carrig/help.h"

#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

void help::fixedUpdate() {
    // Tested per physics step: a frame with two steps toggles twice.
    if (pf::Input::keyDown("H")) hide = !hide;
}

void help::onGui() {
    if (!hide)
        pf::Gui::box(pf::Rect{0, 0, 300, 50},
                     "Press 'C' to switch cameras \nPress 'H' to hide help");
}
