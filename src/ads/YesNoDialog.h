#pragma once
// The yes/no dialog's look, drawn with the immediate-mode GUI from inside drawGui(): the quit
// question of the social page, the entry page and the menus' exit confirmation, and the home
// page's invitation to try another game.

#include <string>

#include "platform/core/Math.h"

namespace yesno {

/// The dialog's box: drawn four times over one rectangle, three times empty and then with the
/// question, so the see-through box comes out darker than a single one. The question keeps
/// above `buttonsTop` (the top of the dialog's first button): on a screen where the skin's box
/// size would wrap it down behind the buttons, it is drawn as large as fits there.
void dialogBox(const pf::Rect& r, const std::string& question, float buttonsTop);
/// The dialog buttons' size: W / 3.55 wide and H / 7.9 high (single precision).
pf::Vec2 dialogButtonSize();
/// The dialog buttons' x: (W div 2) - (W div 9), integer division of the screen width.
float dialogButtonX();

enum class Answer { None, Yes, No };
/// The dialog's two buttons at dialogButtonX() in dialogButtonSize(), one above the other: `yes`
/// with its top at `yesY`, then `no` at `noY`. The one clicked in this pass, if any. They are
/// the dialog's answers, `no` the safe one (Gui::setNextAnswer): on a desktop Escape or a pad's
/// B answer no, and the menu focus keeps to the two.
Answer dialogButtons(float yesY, float noY, const std::string& yes, const std::string& no);

/// The game's exit question (the entry page and the menus' overlay), in white: the box with
/// `question` fitted above the buttons, then "YES" and "NO" ("EVET" and "HAYIR" unless
/// `english`) with their tops at (H div 2) - (H div 12) and (H div 17) + (H div 2). YES quits
/// the game; true when NO was clicked, for the caller to close the question.
bool exitQuestion(const pf::Rect& box, const std::string& question, bool english);

}  // namespace yesno
