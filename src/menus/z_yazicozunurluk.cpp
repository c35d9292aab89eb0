/*
 * Recomputes the font size on every update, so it follows a changed screen width: 22 at 800, 44 at
 * 1600, with fractions cut off.
 */
#include "menus/z_yazicozunurluk.h"

#include "menus/MenuScreen.h"
#include "platform/ui/ScreenLabel.h"

void z_yazicozunurluk::update() {
    auto* label = getComponent<pf::ScreenLabel>();
    if (!label) return;
    const float W = static_cast<float>(menus::screenW());
    const float H = static_cast<float>(menus::screenH());
    label->fontSize = static_cast<int>(W / 800.0f * 22.0f);
    if (object().name == "ResultLabel")
        object().setPosition(pf::Vec3((W / 1.95f) / W, (H / 1.4f) / H, 1.0f));
}
