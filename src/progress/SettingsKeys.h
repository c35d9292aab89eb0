#pragma once
// Every key the game keeps in the settings store, in one place. Readers and writers use these
// names and helpers only, so a key cannot be misspelt in one file and right in another.
//
// | key                 | type   | values                                   | read default        |
// |---------------------|--------|------------------------------------------|---------------------|
// | dil                 | string | "eng" English, "tr" Turkish              | "" (home page: eng) |
// | dildurum            | string | "1" once the first-start choice is made  | ""                  |
// | yazi                | string | the truck's text, at most 13 characters  | ""                  |
// | levelN (N 1..30)    | string | "unlocked": level N may be played        | "locked"            |
// | levelNstar (1..30)  | string | "1", "2", "3": stars of the last win     | "0"                 |
// | carpma              | int    | consecutive attempts at one level        | 0 show / 1 request  |
// | carpmazxt           | int    | pause overlay restarts and menu exits    | 0                   |
// | carxx               | int    | 2 after restart, 1 after menu (pause)    | never read          |
// | gameended           | int    | 0, written by the car rig                | never read          |
// | rtrtr42             | int    | 1: the promotion screen may offer        | 1                   |
// | <promoted store id> | int    | 1: its store page was opened once        | 0                   |
// | aids.<aid>          | int    | 0 turns that aid off: task, beacon,      | 1: on               |
// |                     |        | rearView, guide, sensor, hitFlash        |                     |
//
// The game never deletes a key, never writes "locked" and never flushes the store itself.

#include <string>

#include "platform/store/SettingsStore.h"

namespace keys {

inline constexpr const char* kLanguage = "dil";
inline constexpr const char* kLanguageChosen = "dildurum";
inline constexpr const char* kTruckText = "yazi";
inline constexpr const char* kAttempts = "carpma";
inline constexpr const char* kPauseExits = "carpmazxt";
inline constexpr const char* kPauseChoice = "carxx";
inline constexpr const char* kCarRigGameEnded = "gameended";
inline constexpr const char* kPromoOffer = "rtrtr42";
/// The driving aids' switches all start with this: no key of the design's begins so.
inline constexpr const char* kAidsPrefix = "aids.";

// Values.
inline constexpr const char* kEnglish = "eng";
inline constexpr const char* kTurkish = "tr";
inline constexpr const char* kChosen = "1";
inline constexpr const char* kUnlocked = "unlocked";
inline constexpr const char* kLocked = "locked";
inline constexpr const char* kNoStars = "0";

/// Levels that have unlock and star keys.
inline constexpr int kFirstKeyedLevel = 1;
inline constexpr int kLastKeyedLevel = 30;

/// "level" + n ("level8"): the unlock key of level n.
inline std::string level(int n) {
    return "level" + std::to_string(n);
}
/// "level" + n + "star" ("level7star"): the star key of level n.
inline std::string levelStar(int n) {
    return level(n) + "star";
}

/// English only when "dil", read with default "", is exactly "eng" (other letter case included
/// in Turkish).
inline bool english() {
    return pf::Settings::getString(kLanguage, "") == kEnglish;
}

}  // namespace keys
