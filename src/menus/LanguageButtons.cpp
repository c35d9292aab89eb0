#include "menus/LanguageButtons.h"

#include "menus/MenuScreen.h"

namespace menus {

LanguageButtons languageButtons() {
    const int W = screenW(), H = screenH();
    const float s = static_cast<float>(H) / 2.5f;
    const float x1 = static_cast<float>(W / 2 - W / 3);
    const float y = static_cast<float>(H / 2 - H / 12);
    // Its right edge mirrors x1 about the centre.
    const float x2 = static_cast<float>(W / 2) + (static_cast<float>(W / 2) - (x1 + s));
    return {{x1, y, s, s}, {x2, y, s, s}};
}

}  // namespace menus
