/*
 * Tests each beginning touch against the object's own sprite and loads "main_menu" on a hit;
 * without a sprite nothing happens.
 */
#include "menus/z_oncekki.h"

#include "menus/MenuScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScreenSprite.h"

void z_oncekki::update() {
    if (!pf::Input::isPhone()) return;
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite) return;
    menus::forEachTouchBegan([&](pf::Vec2 p) { return sprite->hitTest(p); },
                             [] { pf::SceneManager::load("main_menu"); });
}
