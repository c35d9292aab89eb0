#pragma once
// Small helpers the menu screens share: screen size, the default font size rule, the store links
// and the back key.

#include <string>

#include "platform/core/Math.h"

namespace menus {

/// Screen width and height in pixels.
int screenW();
int screenH();

/// (W / 800) × 25 in single precision, truncated toward zero: 40 at W = 1280.
int defaultFontSize();

/// "market://details?id=" followed by the package id stored in config under `packageKey`.
std::string storePage(const std::string& packageKey);
/// The developer's page on the store's web host: https://HOST/store/apps/developer?id=ID.
std::string developerPage();

/// The back key is held in this frame (Escape on a keyboard, the system back button on a phone).
bool backKeyHeld();

/// Any touch of this frame in phase began whose position passes `hit`; calls `action` for each,
/// in order (two fingers on the same sprite act twice).
template <class Hit, class Action>
void forEachTouchBegan(Hit&& hit, Action&& action);

}  // namespace menus

#include "platform/input/Input.h"

namespace menus {
template <class Hit, class Action>
void forEachTouchBegan(Hit&& hit, Action&& action) {
    for (const pf::Touch& t : pf::Input::touches())
        if (t.phase == pf::TouchPhase::Began && hit(t.position)) action();
}
}  // namespace menus
