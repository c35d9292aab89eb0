#pragma once
// A level button of the level-select pages: shows the level's picture or a padlock and the stars
// of the last win, read from the store at start, and opens an unlocked level through "loading".

#include <string>

#include "platform/core/Component.h"
#include "progress/SettingsKeys.h"

namespace pf {
class ScreenSprite;
}

class k_LoadLevelButton : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_LoadLevelButton>& t);
    int levelToLoad = 0;                         // the level number N
    std::string levelToLoad_name;                // its unlock key, "level" + N
    std::string levelToLoad_star;                // its star key, "level" + N + "star"
    pf::Ref<pf::ScreenSprite> levelStars;        // the star picture, found at start
    bool nivelDesbloqueado = false;              // the level may be played
    std::string levelReached = keys::kUnlocked;  // the unlock value read at start
    std::string star = keys::kNoStars;           // the star value read at start

    void start() override;
    void update() override;

    /// Stores "level_" + `levelToLoad` as the level to open and loads "loading".
    void CargarNivel(const std::string& levelToLoad);

  private:
    pf::Ref<pf::ScreenSprite> sprite_;
};
