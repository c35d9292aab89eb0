/*
 * Opens a fixed store page when a touch begins on the object's own sprite; without a sprite, or
 * off a phone, update() does nothing.
 */
#include "menus/z_kamyonindir.h"

#include "menus/MenuScreen.h"
#include "platform/input/Input.h"
#include "platform/net/Url.h"
#include "platform/ui/ScreenSprite.h"

void z_kamyonindir::update() {
    if (!pf::Input::isPhone()) return;
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite) return;
    menus::forEachTouchBegan([&](pf::Vec2 p) { return sprite->hitTest(p); },
                             [] { pf::Url::open(menus::storePage("kamyonindir_package")); });
}
