#pragma once
// Holds the two values that cross scenes (the number of the last level and the level scene that
// "loading" opens next), sizes the default GUI fonts, and leaves for the home page on the Android
// back key.

#include <string>

#include "platform/core/Component.h"

class k_GameManager : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_GameManager>& t);
    /// The number of the last level; 0 until a k_GameManager starts in this run.
    static inline int totalLevels = 0;
    /// The level scene the "loading" scene opens; empty until a level is chosen in this run.
    static inline std::string levelToLoad;

    /// The back key has been seen; the next GUI pass leaves for the home page.
    bool karar = false;

    void start() override;
    void update() override;
    void drawGui() override;
};
