#pragma once
// Rules shared by the level manager and its win-only variant: stars by the seconds left, the
// result messages, and reading the level id of a scene name.

#include <optional>
#include <string>

#include "platform/core/Ref.h"

namespace pf {
class Object;
}

namespace level {

/// 3 when `secondsLeft` >= `for3`, else 2 when >= `for2`, else 1.
int starsFor(int secondsLeft, int for3, int for2);
/// The message for `stars` in the language of "dil".
std::string starMessage(int stars);
/// The message shown after the last level.
std::string allLevelsMessage();
/// The second "_"-piece of `name` as a decimal integer; nothing when it has none or is no number.
std::optional<int> levelNumber(const std::string& name);
/// The second piece of `name` split at every "_", or "" when there is none.
std::string secondPiece(const std::string& name);

/// Sets the object active or inactive; a missing link does nothing.
void setActive(pf::Ref<pf::Object> o, bool on);

}  // namespace level
