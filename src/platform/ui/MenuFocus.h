#pragma once
// A gamepad's way through the menus: the stick or d-pad moves a visible focus between the
// buttons on the screen (the immediate-mode GUI's buttons, or else the screen sprites that carry
// a component of their own), and A presses the focused one as a click at its centre would. The
// touch and mouse paths of the buttons do the rest, so no screen needs to know of gamepads.
// Scenes that steer with the stick (Input::steer) move no focus. A dialog on screen owns it: the
// focus starts on its safe answer and stays among its answers, and Escape or B press the safe
// one (a desktop's; a phone's back key is the screens' own).

#include <vector>

#include "platform/core/Math.h"

namespace pf {

class Engine;
class Scene;

namespace MenuFocus {
/// What can take the focus now, in screen pixels (origin bottom-left): the answers of the dialog
/// that the last GUI pass drew, else its buttons and text fields when it drew any, else the
/// screen's sprite buttons.
std::vector<Rect> targets(const Scene* scene);
/// The last GUI pass's dialog answers (Gui::setNextAnswer), in drawing order; `safe`, when
/// given, receives the safe one's.
std::vector<Rect> answers(Rect* safe = nullptr);
/// The target that a move in `dir` from `from` reaches: ahead of it, the nearest by distance
/// with sideways offset counting double; `from` itself when there is none.
Rect step(const std::vector<Rect>& targets, const Rect& from, Vec2 dir);
/// The focused rectangle (screen pixels) and whether there is one.
bool focused(Rect& out);
}  // namespace MenuFocus

void installMenuFocusModule(Engine& engine);

}  // namespace pf
