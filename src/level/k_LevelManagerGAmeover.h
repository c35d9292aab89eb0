#pragma once
// A crash-only level manager: as soon as its object becomes active it shows the crash result.
// It writes nothing to the store; its statics are never used.

#include "platform/core/Component.h"

namespace pf {
class ScreenLabel;
}

class k_LevelManagerGAmeover : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void describe(pf::TypeBuilder<k_LevelManagerGAmeover>& t);
    pf::Object* levelmaneegerr = nullptr;
    pf::Object* lastik = nullptr;
    pf::Object* GUIGameControls = nullptr;
    pf::Object* GUIResults = nullptr;
    pf::Object* GUIButtonNextLevel = nullptr;
    pf::Object* arabakolu = nullptr;
    pf::Object* tcamera = nullptr;
    pf::Object* tpause = nullptr;
    pf::ScreenLabel* resultLabel = nullptr;

    static inline int nextLevel = 0;
    static inline bool gameEnded = false;

    void start() override;
};
