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
    return "market://details?id=" + pf::Config::get(packageKey, "com.example.game");
}

std::string developerPage() {
    return "https://" + pf::Config::get("store_web_host", "play.google.com") +
           "/store/apps/developer?id=" + pf::Config::get("developer_id", "Example+Developer");
}

size_t utf16Length(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += (c >= 0xF0) ? 2 : 1;          // four-byte sequences are surrogate pairs
    }
    return n;
}

bool backKeyHeld() {
    return pf::Input::key("Escape") || pf::Input::key("Back");
}

}  // namespace menus
