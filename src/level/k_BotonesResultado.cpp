/*
 * Places a HUD sprite by its role and turns presses on the three results buttons into scene
 * changes. start and screenResized both go through layout, which depends only on the role and the
 * screen size; update finds a press and hands it to act. act passes its choice on through statics
 * and the store: it clears k_LevelManager::gameEnded, names the next level in
 * k_GameManager::levelToLoad and keeps the attempt counter, all before it asks for the scene.
 */
#include "level/k_BotonesResultado.h"

#include "level/k_LevelManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScreenSprite.h"
#include "progress/SceneNames.h"
#include "progress/SettingsKeys.h"
#include "progress/k_GameManager.h"

pf::Rect k_BotonesResultado::layout(Boton role, int W, int H) {
    // a / b: single-precision division; a div b: integer division of the screen size.
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    pf::Rect r;
    // Written one value at a time in the order width, height, x, y: the camera button's x uses
    // the width just set.
    switch (role) {
        // The three results buttons share one size and one y. On a 1300 x 800 screen each is 200
        // square at y = 200, with x = 650 - 325 = 325 for menu, 650 - 86 = 564 for retry and 144 +
        // 650 = 794 for next, which leaves gaps of 39 and 30 pixels. Changing a divisor can make
        // them overlap.
        case Boton::menu:
            r.width = w / 6.5f;
            r.height = w / 6.5f;
            r.x = static_cast<float>(W / 2 - W / 4);
            r.y = static_cast<float>(H / 2 - H / 4);
            break;
        case Boton::repetir:
            r.width = w / 6.5f;
            r.height = w / 6.5f;
            r.x = static_cast<float>(W / 2 - W / 15);
            r.y = static_cast<float>(H / 2 - H / 4);
            break;
        case Boton::siguiente:
            r.width = w / 6.5f;
            r.height = w / 6.5f;
            r.x = static_cast<float>(W / 9 + W / 2);
            r.y = static_cast<float>(H / 2 - H / 4);
            break;
        case Boton::kutu:
            r.width = w / 1.7f;
            r.height = h / 1.5f;
            r.x = static_cast<float>(W / 2) - w / 3.5f;
            r.y = h / 5.0f;
            break;
        case Boton::yildiz:
            r.width = w / 3.5f;
            r.height = w / 11.0f;
            r.x = static_cast<float>(W / 2) - w / 7.5f;
            r.y = static_cast<float>(H / 2) + h / 25.0f;
            break;
        case Boton::gaz:
            r.width = w / 7.5f;
            r.height = w / 5.0f;
            r.x = w - w / 6.7f;
            // Always 0: the pedal sits at the anchor's own height, as the brake does below.
            r.y = h - h;
            break;
        case Boton::fren:
            r.width = w / 8.5f;
            r.height = w / 7.0f;
            r.x = w - w / 3.2f;
            r.y = h - h;
            break;
        case Boton::vites:
            r.width = w / 6.7f;
            r.height = w / 7.0f;
            r.x = w - w / 6.7f;
            r.y = h - h / 1.7f;
            break;
        case Boton::timer:
            r.width = w / 10.0f;
            r.height = w / 12.0f;
            r.x = -w / 34.0f;
            r.y = -h / 14.0f;
            break;
        case Boton::pause:
            r.width = w / 12.5f;
            r.height = w / 12.5f;
            r.x = 2.0f;
            r.y = h - w / 12.0f;
            break;
        case Boton::cameraa:
            r.width = w / 12.0f;
            r.height = w / 12.0f;
            // At W = 1200 the width is 100 and x is 1098, which keeps 2 pixels between the
            // button's right side and x = W, matching the pause button's x of 2.
            r.x = w - r.width - 2.0f;
            r.y = h - w / 11.0f;
            break;
        case Boton::cancel:
            r.width = w / 6.0f;
            r.height = w / 18.0f;
            r.x = static_cast<float>(W / 2 - W / 13);
            r.y = static_cast<float>(H / 2 - H / 6);
            break;
        // Same size and x as the star picture, but h / 25 lower.
        case Boton::continu:
            r.width = w / 3.5f;
            r.height = w / 11.0f;
            r.x = static_cast<float>(W / 2) - w / 7.5f;
            r.y = static_cast<float>(H / 2);
            break;
    }
    return r;
}

void k_BotonesResultado::start() {
    // The sprite must be fetched before the first layout, because screenResized does nothing
    // without it.
    sprite_ = getComponent<pf::ScreenSprite>();
    screenResized();
}

void k_BotonesResultado::screenResized() {
    if (sprite_)
        sprite_->rect = layout(tipoBoton, pf::Input::screenWidth(), pf::Input::screenHeight());
}

void k_BotonesResultado::update() {
    if (!sprite_) return;
    // The other roles are only laid out here; their presses are not handled by this component.
    if (tipoBoton != Boton::menu && tipoBoton != Boton::repetir && tipoBoton != Boton::siguiente)
        return;
    if (pf::Input::platform() != pf::Platform::EditorWindows) {
        // Only the frame in which a finger lands counts, so holding it down does not repeat the
        // action.
        for (const pf::Touch& t : pf::Input::touches())
            if (t.phase == pf::TouchPhase::Began && sprite_->hitTest(t.position)) act(true);
    } else if (pf::Input::mouseButtonDown(0) && sprite_->hitTest(pf::Input::mousePosition())) {
        act(false);
    }
}

void k_BotonesResultado::act(bool byTouch) {
    // The desktop editor's mouse path shows no advertisement and leaves the attempt counter alone,
    // but sets the time scale back.
    if (byTouch) {
        if (reklamgosterr) reklamgosterr->setActive(true);
    } else {
        pf::Time::setTimeScale(1);
    }
    switch (tipoBoton) {
        case Boton::menu:
            // Leaving for another level, here or through the next button, starts the count again
            // at 1; only a retry raises it.
            if (byTouch) pf::Settings::setInt(keys::kAttempts, 1);
            pf::SceneManager::load(scenes::kLevelSelect);
            break;
        case Boton::repetir:
            // The flag is static and outlives the scene, so a reload alone would not clear it;
            // k_LevelManager::start clears it as well.
            k_LevelManager::gameEnded = false;
            if (byTouch)
                pf::Settings::setInt(keys::kAttempts, pf::Settings::getInt(keys::kAttempts, 0) + 1);
            // Reloads the scene directly, without the loading scene. The counter was raised first:
            // a missing value becomes 0 + 1 = 1, a stored 2 becomes 3.
            pf::SceneManager::load(pf::SceneManager::currentName());
            break;
        case Boton::siguiente:
            k_LevelManager::gameEnded = false;
            // Must be set before the loading scene opens, since k_LoadLevel::start reads it there.
            k_GameManager::levelToLoad = scenes::level(k_LevelManager::nextLevel);
            if (byTouch) pf::Settings::setInt(keys::kAttempts, 1);
            pf::SceneManager::load(scenes::kLoading);
            break;
        default:
            break;
    }
}

void k_BotonesResultado::fields(pf::TypeBuilder<k_BotonesResultado>& t) {
    PF_FIELD(t, tipoBoton);
    PF_FIELD(t, reklamgosterr);
}
