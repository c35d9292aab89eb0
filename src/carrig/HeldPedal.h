#pragma once
// What both car pedals do each frame: start released, then count every touch on the sprite
// (phone) or the mouse on it and a stand-in key (desktop). Pressed looks darker on a phone only.

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

namespace carrig {

/// `stand`'s keys (W or S, Up or Down) and gamepad trigger stand in on a desktop.
inline int heldPedal(pf::ScreenSprite* sprite, pf::Action stand) {
    int value = 0;
    if (sprite) sprite->color.a = 0.42f;  // released look
    if (pf::Input::isPhone()) {
        for (const pf::Touch& t : pf::Input::touches())
            if (sprite && sprite->hitTest(t.position)) {
                sprite->color.a = 0.35f;  // pressed look
                value = 1;
            }
        return value;
    }
    if (pf::Input::mouseButton(0) && sprite && sprite->hitTest(pf::Input::mousePosition()))
        value = 1;
    if (pf::Input::action(stand)) value = 1;
    return value;
}

}  // namespace carrig
