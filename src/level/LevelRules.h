#pragma once
// Rules shared by the level manager and its win-only variant: stars by the seconds left, the
// result messages, reading the level id of a scene name, and what a win records and shows.

#include <optional>
#include <string>

#include "platform/core/Ref.h"

namespace pf {
class Object;
class ScreenLabel;
class ScreenSprite;
}  // namespace pf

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

/// A level manager's part in a win: its seconds left and thresholds, its results panel's parts.
struct WinPanel {
    int time = 0, timeFor3Stars = 0, timeFor2Stars = 0;
    pf::Ref<pf::ScreenSprite> starsResult;
    pf::Ref<pf::ScreenLabel> resultLabel;
    pf::Ref<pf::Object> nextButton;
};

/// The bookkeeping of a win, once the manager has put its controls away, in this order: the
/// current scene's level number sets `nextLevel` to the one after (a name without a number is
/// logged under `who` and stores nothing), `gameEnded` turns true, the stars for the seconds left
/// are stored for levels 1 to `lastStoredLevel` and shown as picture and message; then the game's
/// last level shows the all-levels message and hides the next button, where any other unlocks
/// `nextLevel` if it is within 1 to `lastStoredLevel`. Each manager passes its own statics.
void recordWin(const std::string& who, const WinPanel& panel, int lastStoredLevel, int& nextLevel,
               bool& gameEnded);

}  // namespace level
