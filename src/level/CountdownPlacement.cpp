/*
 * Clamps the countdown sprite's rect to the screen's upper edge first, then derives the label's
 * offset and font size from the corrected rect, so both move together.
 */
#include "level/CountdownPlacement.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

void CountdownPlacement::afterUpdate() {
    auto* sprite = getComponent<pf::ScreenSprite>();
    if (!sprite) return;
    const float W = static_cast<float>(pf::Input::screenWidth());
    const float H = static_cast<float>(pf::Input::screenHeight());
    const pf::Vec3 at = object().position();
    const pf::Vec2 anchor{at.x * W, at.y * H};
    pf::Rect r = sprite->rect;
    const float margin = H * 0.01f;
    // With H 1000, an anchor at 900 and a 200-high rect at -50 reach 1050, past 990, so r.y
    // becomes -110.
    if (anchor.y + r.y + r.height > H - margin) {
        r.y = H - margin - r.height - anchor.y;
        sprite->rect = r;
    }
    if (!etiket) return;
    // The digit area: the right part of the picture, beside the clock.
    const pf::Vec2 target{anchor.x + r.x + r.width * 0.62f, anchor.y + r.y + r.height * 0.5f};
    const pf::Vec3 base = etiket->object().position();
    // The offset counts from the label's own position, so that base is subtracted.
    etiket->pixelOffset = target - pf::Vec2{base.x * W, base.y * H};
    etiket->fontSize = std::max(12, static_cast<int>(r.height * 0.36f));
}

void CountdownPlacement::fields(pf::TypeBuilder<CountdownPlacement>& t) {
    PF_FIELD(t, etiket);
}
