#pragma once
// The yes/no dialog's look, drawn with the immediate-mode GUI from inside drawGui() (the quit
// question of the social page).

#include <string>

#include "platform/core/Math.h"

namespace yesno {

/// The dialog's box: drawn four times over one rectangle, three times empty and then with the
/// question, so the see-through box comes out darker than a single one.
void dialogBox(const pf::Rect& r, const std::string& question);
/// The dialog buttons' size: W / 3.55 wide and H / 7.9 high (single precision).
pf::Vec2 dialogButtonSize();
/// The dialog buttons' x: (W div 2) - (W div 9), integer division of the screen width.
float dialogButtonX();

}  // namespace yesno
