#pragma once
// The pause button and the pause overlay: a touch on the button freezes game time; the overlay
// resumes, restarts the level or leaves for the home page, with an occasional interstitial.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace pf {
class ScreenSprite;
}

class z_cameraakontrol : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<z_cameraakontrol>& t);
    bool pausemi = false;                        // paused: the overlay is drawn
    pf::Ref<pf::ScreenSprite> guitexture_pause;  // the pause button

    void update() override;
    void drawGui() override;

    // The overlay's three buttons.
    /// Time scale back to 1, overlay off.
    void resumeGame();
    /// Interstitial attempt, counts the exit, reloads the level by its name, resumes.
    void restartGame();
    /// Interstitial attempt, counts the exit, leaves for the home page, resumes.
    void mainMenu();

    /// Checks at once and then every frame whether the shared interstitial has loaded; shows it.
    pf::Routine ReklamiGoster();

  private:
    void attemptInterstitial();
    void countPauseExit(int choice);
};
