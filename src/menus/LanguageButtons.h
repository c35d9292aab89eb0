#pragma once
// The English and Turkish image buttons that both language screens draw, at the same rectangles.

#include "platform/core/Math.h"

namespace menus {

struct LanguageButtons {
    pf::Rect english, turkish;
};

/// English at ((W div 2) − (W div 3), (H div 2) − (H div 12)), Turkish mirrored about the centre,
/// both H/2.5 square.
LanguageButtons languageButtons();

}  // namespace menus
