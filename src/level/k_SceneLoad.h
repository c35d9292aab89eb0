#pragma once
// A timed loader: waits `time` seconds of game time after start, then loads `sceneName`.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class k_SceneLoad : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_SceneLoad>& t);
    std::string sceneName;  // the scene to load
    int time = 0;           // seconds to wait

    void start() override;
    pf::Routine LoadScene(std::string sceneName, int time);
};
