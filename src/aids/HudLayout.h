#pragma once
// Where the driving aids go on the screen: clear of every HUD element, at any screen shape from
// 4:3 to 21:9. The HUD is read as it stands in the GUI pass (its sprites, and the GUI controls
// drawn before the aids: the steering wheel, the pause overlay's buttons), so a level with a
// sprite of its own (the hitch button) is avoided too. GUI coordinates: origin top-left, y down.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pf {
class Scene;
}

namespace aids {

struct Hud {
    int W = 0, H = 0;
    std::vector<pf::Rect> elements;  // everything on screen the aids must keep clear of
    std::optional<pf::Rect> timer, pause, camera;
    std::vector<pf::Rect> overlayButtons;  // the pause overlay's, while it is up
};

/// The HUD of this GUI pass so far (call from drawGui): the scene's live sprites, `wheels` (the
/// steering wheels, which some levels draw after the aids) and the GUI's controls. The aids' own
/// controls (named "aids.") and a box over the whole screen (the pause overlay's backdrop) are
/// no elements. Read once a frame; the aids drawn after the first get the same.
const Hud& readHud(pf::Scene& scene, const std::vector<pf::Rect>& wheels);

/// Around every control of this pass so far named `name` (an aid drawn before), if any.
std::optional<pf::Rect> drawnRect(const std::string& name);

bool overlaps(const pf::Rect& a, const pf::Rect& b);
bool clearOf(const pf::Rect& r, const std::vector<pf::Rect>& others);
/// The gap kept between an aid and the HUD: 1.2 % of the screen height, at least 4 pixels.
float gap(int H);

/// A rectangle w x h centred on `centreX` with its top at `top` or lower, shrunk (to 60 %) or
/// moved below what is in its way, its bottom above `bottomLimit`; nothing when it cannot fit.
std::optional<pf::Rect> fitCentred(float centreX, float top, float w, float h,
                                   const std::vector<pf::Rect>& avoid, float bottomLimit,
                                   float gapPx);

/// The task card while driving: under the countdown, centred.
std::optional<pf::Rect> taskCardWhileDriving(const Hud& hud);
/// The task card while paused: in the top band, left of the countdown, above the overlay.
std::optional<pf::Rect> taskCardWhilePaused(const Hud& hud);
/// The button that opens the aids card: in the top band, right of the countdown.
std::optional<pf::Rect> aidsCardButton(const Hud& hud);
/// The open aids card: the left quarter, between the pause button (or `above`) and what lies
/// below it.
std::optional<pf::Rect> aidsCard(const Hud& hud, std::optional<pf::Rect> above);
/// The rear-view inset: top centre, under the countdown (and under `above` when given).
std::optional<pf::Rect> rearInset(const Hud& hud, std::optional<pf::Rect> above);

/// The arrow at the screen's edge toward a point off screen: `towards` is the direction from the
/// screen's middle (GUI coordinates, y down). Its square of side `size` is centred at `centre`,
/// turned `degrees` clockwise from pointing right.
struct EdgeArrow {
    pf::Vec2 centre{0.0f};
    float degrees = 0;
    float size = 0;
};
std::optional<EdgeArrow> edgeArrow(const Hud& hud, pf::Vec2 towards,
                                   const std::vector<pf::Rect>& alsoAvoid);

}  // namespace aids
