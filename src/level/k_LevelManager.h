#pragma once
// The rules of one level: the countdown, the win with one to three stars by the seconds left and
// the unlocking of the next level, and the game over with its message. Sits on the object tagged
// "LevelManager" of every level scene.

#include <string>

#include "platform/core/Component.h"

namespace pf {
class ScreenLabel;
class ScreenSprite;
}  // namespace pf

class k_LevelManager : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_LevelManager>& t);
    pf::Ref<pf::Object> GUIGameControls;     // hidden when the level ends
    pf::Ref<pf::Object> GUIResults;          // shown when the level ends
    pf::Ref<pf::Object> GUIButtonNextLevel;  // hidden on a game over and after the last level
    pf::Ref<pf::ScreenLabel> TimerLabel;     // the seconds left
    int time = 30;                           // seconds left; one tick a second of game time
    int timeFor3Stars = 0;                   // seconds that must be left for three stars
    int timeFor2Stars = 0;                   // ... for two stars
    pf::Ref<pf::ScreenSprite> starsResult;   // the star picture of the result
    pf::Ref<pf::ScreenLabel> resultLabel;    // the result message
    pf::Ref<pf::Object> tcamera;             // camera button; hidden when the level ends
    pf::Ref<pf::Object> tpause;              // pause button; hidden when the level ends

    /// The number of the level after the one last won; kept for the whole run.
    static inline int nextLevel = 0;
    /// The level is over: zones, the truck and the barriers stop reacting. Kept across loads.
    static inline bool gameEnded = false;

    void start() override;

    void Win();
    void GameOver(const std::string& reason);
    void StartClock();
    void StopClock();
    void Clock();
    /// The scene decides the level (a zone the truck reached calls this first, then shows the
    /// outcome): unless the level is over or already decided, stops the countdown, so a later
    /// time-out cannot replace the outcome, and returns true. A guard for scene events: false
    /// skips the event's later calls.
    bool Decide();
    /// The second piece of `name` split at "_" ("7" for "level_7"); "" when there is none.
    static std::string LevelId(const std::string& name);

  private:
    bool decided_ = false;
};
