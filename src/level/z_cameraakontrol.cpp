/*
 * Ties a running level to its pause overlay: update() turns a return to the game, the pause action
 * or a touch on the pause button into `pausemi` plus a time scale of 0, and drawGui() draws the
 * overlay from that flag. The overlay's three choices end in resumeGame(), which undoes both
 * together. Restart and main menu first try an interstitial and then count the exit in the
 * settings.
 */
#include "level/z_cameraakontrol.h"

#include "ads/a_reklamiste.h"
#include "platform/ads/InterstitialSdk.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SceneNames.h"
#include "progress/SettingsKeys.h"

void z_cameraakontrol::update() {
    // Back after the game was away (a hidden page, a phone held upright, a minimised window): a
    // running level waits under its pause overlay rather than going on under the player's hands.
    if (pf::Input::cameBack() && !pausemi && guitexture_pause && guitexture_pause->enabled() &&
        guitexture_pause->object().active()) {
        pausemi = true;
        pf::Time::setTimeScale(0);
    }
    // P, Escape or the gamepad's Start pause on a desktop while the pause button is shown, and
    // resume when pressed again.
    if (guitexture_pause && pf::Input::actionDown(pf::Action::Pause) &&
        guitexture_pause->enabled() && guitexture_pause->object().active()) {
        // The key toggles, while a touch on the button below only sets the pause.
        if (pausemi) {
            resumeGame();
        } else {
            pausemi = true;
            pf::Time::setTimeScale(0);
        }
    }
    if (pf::Input::touchCount() == 0 || !guitexture_pause) return;
    for (const pf::Touch& t : pf::Input::touches()) {
        if (t.phase == pf::TouchPhase::Began && guitexture_pause->hitTest(t.position)) {
            pausemi = true;
            pf::Time::setTimeScale(0);
        }
    }
}

void z_cameraakontrol::drawGui() {
    if (pausemi) {
        const int W = pf::Input::screenWidth(), H = pf::Input::screenHeight();
        // Scales with the screen width: 1280 / 800 × 25 gives size 40.
        pf::Gui::skin().button.fontSize = static_cast<int>(static_cast<float>(W) / 800.0f * 25.0f);
        pf::Gui::box(pf::Rect{0, 0, static_cast<float>(W), static_cast<float>(H)}, "");
        // Whole-number divisions: at 1280 by 720 the buttons start at x 320, are 640 wide and 120
        // high, and sit at y 120, 300 and 480, which leaves 60 pixels between them.
        const float x = static_cast<float>(W / 4), width = static_cast<float>(W / 2),
                    height = static_cast<float>(H / 6);
        if (pf::Gui::button(pf::Rect{x, static_cast<float>(H / 6), width, height}, "Resume Game"))
            resumeGame();
        if (pf::Gui::button(pf::Rect{x, static_cast<float>((H / 12) * 5), width, height},
                            "Restart Game"))
            restartGame();
        if (pf::Gui::button(pf::Rect{x, static_cast<float>((H / 12) * 8), width, height},
                            "Main Menu"))
            mainMenu();
    }
    pf::Gui::backgroundColor() = pf::Color{0, 0, 0, 0};
}

void z_cameraakontrol::resumeGame() {
    pf::Time::setTimeScale(1);
    pausemi = false;
}

void z_cameraakontrol::restartGame() {
    attemptInterstitial();
    countPauseExit(2);
    pf::SceneManager::load(pf::SceneManager::currentName());
    // The time scale belongs to pf::Time, not to this component, so it is put back to 1 explicitly
    // along with the load.
    resumeGame();
}

void z_cameraakontrol::mainMenu() {
    attemptInterstitial();
    countPauseExit(1);
    pf::SceneManager::load(scenes::kHome);
    resumeGame();
}

void z_cameraakontrol::attemptInterstitial() {
    // Reads the count before countPauseExit() raises it: exits at counts 0, 3 and 6 try an ad,
    // those at 1, 2, 4 and 5 do not. Counting first would move the first try to the third exit.
    if (pf::Settings::getInt(keys::kPauseExits, 0) % 3 == 0) startRoutine(ReklamiGoster());
}

void z_cameraakontrol::countPauseExit(int choice) {
    pf::Settings::setInt(keys::kPauseExits, pf::Settings::getInt(keys::kPauseExits, 0) + 1);
    pf::Settings::setInt(keys::kPauseChoice, choice);
}

pf::Routine z_cameraakontrol::ReklamiGoster() {
    for (;;) {
        // Read anew every frame: a later load replaces the shared handle.
        const pf::InterstitialHandle& ad = a_reklamiste::reklamObjesi;
        // An empty handle ends the routine, so there is no waiting when no ad was requested into
        // it.
        if (!ad) co_return;
        if (pf::InterstitialSdk::isLoaded(ad)) {
            pf::InterstitialSdk::show(ad);
            co_return;
        }
        co_await pf::nextFrame();
    }
}

void z_cameraakontrol::fields(pf::TypeBuilder<z_cameraakontrol>& t) {
    PF_FIELD(t, pausemi);
    PF_FIELD(t, guitexture_pause);
}
