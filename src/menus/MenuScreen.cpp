/*
 * These helpers keep no state: size, config and keys are read anew on each call, so a changed
 * screen size shows in the next result.
 */
#include "menus/MenuScreen.h"

#include "platform/core/Config.h"
#include "platform/input/Input.h"

namespace menus {

int screenW() {
    return pf::Input::screenWidth();
}
int screenH() {
    return pf::Input::screenHeight();
}

int defaultFontSize() {
    return static_cast<int>(static_cast<float>(screenW()) / 800.0f * 25.0f);
}

std::string storePage(const std::string& packageKey) {
    // The second argument is the fallback id for a key that config lacks.
    return "market://details?id=" + pf::Config::get(packageKey, "com.example.game");
}

std::string developerPage() {
    return "https://" + pf::Config::get("store_web_host", "play.google.com") +
           "/store/apps/developer?id=" + pf::Config::get("developer_id", "Example+Developer");
}

bool backKeyHeld() {
    return pf::Input::key("Escape") || pf::Input::key("Back");
}

}  // namespace menus
