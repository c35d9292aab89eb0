#pragma once
// A win-only level manager: as soon as its object becomes active it does the whole win of
// k_LevelManager, keeping stars and unlocks for levels 1 to 23 only, with statics of its own.

#include <string>

#include "platform/core/Component.h"

namespace pf {
class ScreenLabel;
class ScreenSprite;
}  // namespace pf

class k_LevelManagerwin : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void describe(pf::TypeBuilder<k_LevelManagerwin>& t);
    pf::Object* arabakolu = nullptr;        // hidden by the win
    pf::Object* levelmaneegerr2 = nullptr;  // hidden by the win
    pf::Object* lastik = nullptr;           // hidden by the win
    pf::Object* GUIGameControls = nullptr;
    pf::Object* GUIResults = nullptr;
    pf::Object* GUIButtonNextLevel = nullptr;
    pf::Object* tcamera = nullptr;
    pf::Object* tpause = nullptr;
    int time = 30;  // no countdown here: the scene's value fixes the stars
    int timeFor3Stars = 0;
    int timeFor2Stars = 0;
    pf::ScreenSprite* starsResult = nullptr;
    pf::ScreenLabel* resultLabel = nullptr;

    /// Its own, apart from k_LevelManager's.
    static inline int nextLevel = 0;
    static inline bool gameEnded = false;

    /// The last level whose stars and unlock this variant stores.
    static constexpr int kLastStoredLevel = 23;

    void start() override;
    void Win();
    static std::string LevelId(const std::string& name);
};
