#pragma once
// The rule both pedals share: pressed this frame while any touch (phone) or the mouse or a key
// (elsewhere) is on the pedal; the sprite's alpha shows it.

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/ScreenSprite.h"

namespace truck {

/// Rebuilds a pedal's value for this frame from nothing and tints `sprite`; `stand`'s keys (W or S,
/// Up or Down) and gamepad trigger stand in off the phone.
inline int pedalPressed(pf::ScreenSprite* sprite, pf::Action stand) {
    int pressed = 0;
    if (sprite) sprite->color.a = 0.42f;
    auto press = [&] {
        if (sprite) sprite->color.a = 0.35f;
        pressed = 1;
    };
    if (pf::Input::isPhone()) {
        for (const pf::Touch& t : pf::Input::touches())
            if (sprite && sprite->hitTest(t.position)) press();
        return pressed;
    }
    if (pf::Input::mouseButton(0) && sprite && sprite->hitTest(pf::Input::mousePosition())) press();
    if (pf::Input::action(stand)) press();
    return pressed;
}

}  // namespace truck
