#include "carrig/help.h"

#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace {
// The box is 300 x 50 pixels on every screen, so its text has a size of its own: the skin's
// size grows with the screen's width (40 px at 1280) and would show only "Press 'C' to". At 16
// px both lines fit the box with room to spare, whatever the screen.
constexpr int kHelpFontSize = 16;
}  // namespace

void help::physicsStep() {
    // Tested per physics step: a frame with two steps toggles twice.
    if (pf::Input::keyDown("H")) hide = !hide;
}

void help::drawGui() {
    if (hide) return;
    pf::GuiStyle style = pf::Gui::skin().box;
    style.fontSize = kHelpFontSize;
    style.wordWrap = false;
    pf::Gui::box(pf::Rect{0, 0, 300, 50}, "Press 'C' to switch cameras \nPress 'H' to hide help",
                 style);
}
