#include "carrig/help.h"

#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace {
// The box is 300 x 50 pixels on every screen, so its text has a size of its own: the skin's
// size grows with the screen's width (40 px at 1280) and would show only "Press 'C' to". At 16
// px both lines fit the box with room to spare, whatever the screen.
constexpr int kHelpFontSize = 16;
constexpr pf::Rect kBox{0, 0, 300, 50};  // GUI coordinates
// A phone has neither key: the camera button switches, a tap on the box hides it.
constexpr const char* kKeysText = "Press 'C' to switch cameras \nPress 'H' to hide help";
constexpr const char* kPhoneText = "Tap the camera button to switch \nTap here to hide help";
}  // namespace

void help::update() {
    if (hide || !pf::Input::isPhone()) return;
    const float H = static_cast<float>(pf::Input::screenHeight());
    for (const pf::Touch& t : pf::Input::touches())
        if (t.phase == pf::TouchPhase::Began && kBox.contains({t.position.x, H - t.position.y}))
            hide = true;
}

void help::physicsStep() {
    // Tested per physics step: a frame with two steps toggles twice.
    if (pf::Input::keyDown("H")) hide = !hide;
}

void help::drawGui() {
    if (hide) return;
    pf::GuiStyle style = pf::Gui::skin().box;
    style.fontSize = kHelpFontSize;
    style.wordWrap = false;
    pf::Gui::box(kBox, pf::Input::isPhone() ? kPhoneText : kKeysText, style);
}
