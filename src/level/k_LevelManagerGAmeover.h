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
    static void fields(pf::TypeBuilder<k_LevelManagerGAmeover>& t);
    pf::Ref<pf::Object> levelmaneegerr;
    pf::Ref<pf::Object> lastik;
    pf::Ref<pf::Object> GUIGameControls;
    pf::Ref<pf::Object> GUIResults;
    pf::Ref<pf::Object> GUIButtonNextLevel;
    pf::Ref<pf::Object> arabakolu;
    pf::Ref<pf::Object> tcamera;
    pf::Ref<pf::Object> tpause;
    pf::Ref<pf::ScreenLabel> resultLabel;

    static inline int nextLevel = 0;
    static inline bool gameEnded = false;

    void start() override;
};
