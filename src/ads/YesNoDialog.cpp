/*
 * Draws the dialog's box and works out its button geometry from the current screen size on each
 * call, keeping no state.
 */
#include "ads/YesNoDialog.h"

#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace yesno {

void dialogBox(const pf::Rect& r, const std::string& question) {
    for (int i = 0; i < 3; ++i) pf::Gui::box(r, "");
    pf::Gui::box(r, question);
}

pf::Vec2 dialogButtonSize() {
    return {static_cast<float>(pf::Input::screenWidth()) / 3.55f,
            static_cast<float>(pf::Input::screenHeight()) / 7.9f};
}

float dialogButtonX() {
    // Both divisions truncate before the subtraction: a width of 1280 gives 640 - 142 = 498.
    const int w = pf::Input::screenWidth();
    return static_cast<float>(w / 2 - w / 9);
}

}  // namespace yesno
