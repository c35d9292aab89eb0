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
    static void fields(pf::TypeBuilder<k_LevelManagerwin>& t);
    pf::Ref<pf::Object> arabakolu;        // hidden by the win
    pf::Ref<pf::Object> levelmaneegerr2;  // hidden by the win
    pf::Ref<pf::Object> lastik;           // hidden by the win
    pf::Ref<pf::Object> GUIGameControls;
    pf::Ref<pf::Object> GUIResults;
    pf::Ref<pf::Object> GUIButtonNextLevel;
    pf::Ref<pf::Object> tcamera;
    pf::Ref<pf::Object> tpause;
    int time = 30;  // no countdown here: the scene's value fixes the stars
    int timeFor3Stars = 0;
    int timeFor2Stars = 0;
    pf::Ref<pf::ScreenSprite> starsResult;
    pf::Ref<pf::ScreenLabel> resultLabel;

    /// Its own, apart from k_LevelManager's.
    static inline int nextLevel = 0;
    static inline bool gameEnded = false;

    /// The last level whose stars and unlock this variant stores.
    static constexpr int kLastStoredLevel = 23;

    void start() override;
    void Win();
    static std::string LevelId(const std::string& name);
};
