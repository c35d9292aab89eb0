#pragma once
// The turning rule and the drawing both steering wheels share. Positions are screen pixels,
// origin bottom left, except where the GUI's own rectangles (origin top left) are named.

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Math.h"
#include "platform/ui/Gui.h"

namespace truck {

/// Unsigned angle in degrees (0..180) between straight up and p - centre; 0 at the centre itself.
inline float directionFrom(pf::Vec2 centre, pf::Vec2 p) {
    const pf::Vec2 d = p - centre;
    const float len = glm::length(d);
    if (len < 1e-5f) return 0.0f;
    const float c = std::clamp(d.y / len, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

/// One frame of a held wheel with the holding point at `p`: turns `angle`, clamps it to
/// ±maximum and refreshes the last direction (also inside the 20-pixel dead zone).
inline void turnWheel(float& angle, float& tempAngle, pf::Vec2 centre, pf::Vec2 p, float maximum) {
    // A point off any screen (a broken event) turns nothing: a NaN would stay in the truck.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float a = directionFrom(centre, p);
    if (!std::isfinite(a)) return;
    if (glm::distance(p, centre) > 20.0f) {
        const float d = a - tempAngle;
        if (p.x <= centre.x)
            angle += d;
        else
            angle -= d;
    }
    if (angle > maximum)
        angle = maximum;
    else if (angle < -maximum)
        angle = -maximum;
    tempAngle = a;
}

/// Springs a free wheel back towards 0 by speed × dt, landing exactly on 0 at the end.
inline void returnToCentre(float& angle, float speed, float dt) {
    if (angle == 0.0f) return;
    const float s = speed * dt;
    if (std::fabs(s) <= std::fabs(angle)) {
        if (angle <= 0)
            angle += s;
        else
            angle -= s;
    } else {
        angle = 0.0f;
    }
}

/// Moves `angle` towards `target` by at most `step`, landing exactly on it.
inline void turnTowards(float& angle, float target, float step) {
    if (std::fabs(target - angle) <= step)
        angle = target;
    else
        angle += std::copysign(step, target - angle);
}

/// Draws the wheel picture in `place` (GUI rectangle) turned by `angle` degrees about its centre
/// moved by `deltaPivot`, leaving the GUI transform as it was.
inline void drawWheel(const pf::Rect& place, pf::Vec2 deltaPivot, float angle,
                      const std::shared_ptr<pf::Texture>& texture) {
    const pf::GuiMatrix kept = pf::Gui::matrix();
    const pf::Vec2 pivot(place.x + place.width * 0.5f + deltaPivot.x,
                         place.y + place.height * 0.5f + deltaPivot.y);
    pf::Gui::rotateAroundPivot(-angle, pivot);
    pf::Gui::drawTexture(place, texture);
    pf::Gui::setMatrix(kept);
}

}  // namespace truck
