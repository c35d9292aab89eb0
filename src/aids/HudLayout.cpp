/*
 * Finds room on screen for the aids' cards, the rear inset and the edge arrow without covering the
 * HUD. readHud gathers the rectangles in use from the screen sprites, the GUI records and the
 * wheels passed in, and picks out those that other placements are measured from. The placing
 * functions take that Hud and return a place or nothing, the rectangles through fitCentred, which
 * shrinks and moves down, inBand, which tries one place, or their own arithmetic. They remember
 * nothing between calls, so a caller passes in what it has already placed. In the results y grows
 * downward from the top.
 */
#include "aids/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/Boton.h"
#include "level/k_BotonesResultado.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Gui.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenLayer.h"
#include "platform/ui/ScreenSprite.h"

namespace aids {

namespace {
// Screen rectangles count y from the bottom and GUI ones from the top: with H 720, y 600 and
// height 100 become y 20.
pf::Rect toGui(const pf::Rect& screen, float H) {
    return {screen.x, H - screen.y - screen.height, screen.width, screen.height};
}
}  // namespace

const Hud& readHud(pf::Scene& scene, const std::vector<pf::Rect>& wheels) {
    static Hud hud;
    static const pf::Scene* readFor = nullptr;
    static long long readIn = -1;
    // One reading serves the whole frame for the same scene and screen size, so the wheels given
    // by later calls in that frame are not looked at. The reference is to a static, which the next
    // reading overwrites.
    if (readFor == &scene && readIn == pf::Time::frameCount() &&
        hud.W == pf::Input::screenWidth() && hud.H == pf::Input::screenHeight())
        return hud;
    readFor = &scene;
    readIn = pf::Time::frameCount();
    hud = Hud{};
    hud.W = pf::Input::screenWidth();
    hud.H = pf::Input::screenHeight();
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H);
    hud.elements = wheels;
    for (const pf::ScreenLayer::Item& item : pf::ScreenLayer::of(scene).itemsByDepth()) {
        const pf::ScreenSprite* s = item.sprite;
        if (!s || !s->enabled() || !s->object().active()) continue;
        const pf::Rect r = toGui(s->screenRect(), H);
        if (r.width <= 0 || r.height <= 0) continue;
        hud.elements.push_back(r);
        if (auto* role = s->object().getComponent<k_BotonesResultado>()) {
            if (role->tipoBoton == Boton::timer) hud.timer = r;
            if (role->tipoBoton == Boton::pause) hud.pause = r;
            if (role->tipoBoton == Boton::cameraa) hud.camera = r;
        }
    }
    for (const pf::GuiRecord& g : pf::Gui::records()) {
        // The aids' own drawings are no obstacles here, or a card would have to avoid itself.
        if (g.name.rfind("aids.", 0) == 0 || g.rect.width <= 0 || g.rect.height <= 0) continue;
        if (g.rect.width >= W * 0.9f && g.rect.height >= H * 0.9f) continue;  // a backdrop
        hud.elements.push_back(g.rect);
        if (g.kind == "button") hud.overlayButtons.push_back(g.rect);
    }
    return hud;
}

// Joins all records of that name into one bounding box: {10, 10, 20, 20} and {40, 5, 10, 10} give
// {10, 5, 40, 25}.
std::optional<pf::Rect> drawnRect(const std::string& name) {
    std::optional<pf::Rect> out;
    for (const pf::GuiRecord& g : pf::Gui::records()) {
        if (g.name != name) continue;
        if (!out) {
            out = g.rect;
            continue;
        }
        const float x0 = std::min(out->x, g.rect.x), y0 = std::min(out->y, g.rect.y);
        const float x1 = std::max(out->x + out->width, g.rect.x + g.rect.width);
        const float y1 = std::max(out->y + out->height, g.rect.y + g.rect.height);
        out = pf::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return out;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool overlaps(const pf::Rect& a, const pf::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool clearOf(const pf::Rect& r, const std::vector<pf::Rect>& others) {
    return std::none_of(others.begin(), others.end(),
                        [&](const pf::Rect& o) { return overlaps(r, o); });
}

// About 8.6 at a height of 720; the floor of 4 takes over below about 333.
float gap(int H) {
    return std::max(4.0f, static_cast<float>(H) * 0.012f);
}

std::optional<pf::Rect> fitCentred(float centreX, float top, float w, float h,
                                   const std::vector<pf::Rect>& avoid, float bottomLimit,
                                   float gapPx) {
    // Each attempt tries five sizes from the same top, keeping the proportions, before the next
    // starts lower down.
    for (int attempt = 0; attempt < 4; ++attempt) {
        for (float s : {1.0f, 0.9f, 0.8f, 0.7f, 0.6f}) {
            const pf::Rect r{centreX - w * s * 0.5f, top, w * s, h * s};
            if (r.y + r.height > bottomLimit) break;
            if (clearOf(r, avoid)) return r;
        }
        // Below whatever is in the way at full size.
        const pf::Rect full{centreX - w * 0.5f, top, w, h};
        float lowest = -1;
        for (const pf::Rect& a : avoid)
            if (overlaps(full, a)) lowest = std::max(lowest, a.y + a.height);
        // Nothing was in the way at full size, so it was the bottom limit that failed, and going
        // lower cannot help.
        if (lowest < 0) break;
        top = lowest + gapPx;
    }
    return std::nullopt;
}

namespace {
float bottomOf(const std::optional<pf::Rect>& r, float otherwise) {
    return r ? r->y + r->height : otherwise;
}
// The band at the top of the pause overlay, above its first button.
float overlayTop(const Hud& hud) {
    // Without buttons the band is the top sixth, 120 at a height of 720; a button higher than that
    // makes it thinner.
    float top = static_cast<float>(hud.H / 6);
    for (const pf::Rect& b : hud.overlayButtons) top = std::min(top, b.y);
    return top;
}
// A rectangle inside [x0, x1] x [y0, y1], at most `maxW` wide, centred in the band; nothing when
// the band is too small or the rectangle meets an element.
std::optional<pf::Rect> inBand(const Hud& hud, float x0, float x1, float y0, float y1, float maxW) {
    const float w = std::min(maxW, x1 - x0), h = y1 - y0;
    // x1 can lie left of x0, and the negative width is turned down here too. At 1280 x 720 the
    // least size is 102.4 x 36.
    if (w < static_cast<float>(hud.W) * 0.08f || h < static_cast<float>(hud.H) * 0.05f)
        return std::nullopt;
    const pf::Rect r{(x0 + x1) * 0.5f - w * 0.5f, y0, w, h};
    if (!clearOf(r, hud.elements)) return std::nullopt;
    return r;
}
}  // namespace

// Under the timer when there is one. At 1280 x 720 the card is tried first at 576 x 86.4, the
// screen's height being the tighter bound on its width, and must end by y = 396.
std::optional<pf::Rect> taskCardWhileDriving(const Hud& hud) {
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H), m = gap(hud.H);
    // Narrower than half the screen, and on a wide one no wider than the screen is high.
    return fitCentred(W * 0.5f, bottomOf(hud.timer, m) + m, std::min(W * 0.46f, H * 0.8f),
                      H * 0.12f, hud.elements, H * 0.55f, m);
}

// Uses the strip between the pause button and the timer. Without a pause button it starts at the
// screen's left edge, and without a timer it ends at 45% of the width.
std::optional<pf::Rect> taskCardWhilePaused(const Hud& hud) {
    const float W = static_cast<float>(hud.W), m = gap(hud.H);
    const float x0 = (hud.pause ? hud.pause->x + hud.pause->width : 0) + m;
    const float x1 = (hud.timer ? hud.timer->x : W * 0.45f) - m;
    return inBand(hud, x0, x1, m, overlayTop(hud) - m, W * 0.36f);
}

std::optional<pf::Rect> aidsCardButton(const Hud& hud) {
    const float W = static_cast<float>(hud.W), m = gap(hud.H);
    const float x0 = (hud.timer ? hud.timer->x + hud.timer->width : W * 0.58f) + m;
    const float x1 = (hud.camera ? hud.camera->x : W) - m;
    const float top = overlayTop(hud);
    // Half the band's height, at its middle: a button, not a banner.
    const float h = (top - 2 * m) * 0.6f;
    // With top at 120 and a gap of 8.64, h is about 61.6 and the button spans y 29.2 to 90.8.
    return inBand(hud, x0, x1, (top - h) * 0.5f, (top + h) * 0.5f, W * 0.2f);
}

std::optional<pf::Rect> aidsCard(const Hud& hud, std::optional<pf::Rect> above) {
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H), m = gap(hud.H);
    const float x0 = m, x1 = W * 0.25f - m;
    float top = bottomOf(hud.pause, 0) + m;
    if (above && above->x < x1) top = std::max(top, above->y + above->height + m);
    // Down to the first element below, in the left quarter.
    float bottom = H - m;
    // An element that straddles top puts bottom above top, and the height test below then turns
    // the card down.
    for (const pf::Rect& e : hud.elements)
        if (e.x < x1 && e.x + e.width > x0 && e.y + e.height > top)
            bottom = std::min(bottom, e.y - m);
    if (bottom - top < H * 0.2f) return std::nullopt;
    const pf::Rect r{x0, top, x1 - x0, bottom - top};
    if (!clearOf(r, hud.elements)) return std::nullopt;
    return r;
}

std::optional<pf::Rect> rearInset(const Hud& hud, std::optional<pf::Rect> above) {
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H), m = gap(hud.H);
    float top = bottomOf(hud.timer, m) + m;
    if (above) top = std::max(top, above->y + above->height + m);
    const float w = std::min(W * 0.3f, H * 0.55f), h = w * 0.42f;
    std::vector<pf::Rect> avoid = hud.elements;
    // readHud leaves out the aids' drawings, so a card already placed has to be added by hand.
    if (above) avoid.push_back(*above);
    return fitCentred(W * 0.5f, top, w, h, avoid, H * 0.7f, m);
}

std::optional<EdgeArrow> edgeArrow(const Hud& hud, pf::Vec2 towards,
                                   const std::vector<pf::Rect>& alsoAvoid) {
    const float W = static_cast<float>(hud.W), H = static_cast<float>(hud.H);
    const float size = std::max(28.0f, H * 0.075f);
    // The square turned any way stays within this one.
    const float reach = size * 0.71f, m = gap(hud.H);
    const float left = reach + m, right = W - reach - m, top = reach + m, bottom = H - reach - m;
    if (right <= left || bottom <= top) return std::nullopt;
    const pf::Vec2 mid{W * 0.5f, H * 0.5f};
    // (0, 1) points down the screen; it stands in when towards is too short to normalise.
    pf::Vec2 d = glm::length(towards) > 1e-4f ? glm::normalize(towards) : pf::Vec2(0, 1);
    // Where the line from the middle meets the inner frame.
    const float tx = std::abs(d.x) > 1e-6f ? ((d.x > 0 ? right : left) - mid.x) / d.x : 1e30f;
    // A direction along one axis never meets the other pair of sides, so 1e30 leaves the choice to
    // min. For d = (1, 0) at 1280 x 720, tx is about 593 and ideal about (1233, 360).
    const float ty = std::abs(d.y) > 1e-6f ? ((d.y > 0 ? bottom : top) - mid.y) / d.y : 1e30f;
    const pf::Vec2 ideal = mid + d * std::min(tx, ty);
    // Candidates along the frame, nearest to the ideal first.
    const float perimeter = 2 * (right - left) + 2 * (bottom - top);
    auto at = [&](float s) {
        // s runs clockwise from the top left corner. The second fmod brings a negative s round:
        // -10 becomes perimeter - 10, a point on the left side 10 below that corner.
        s = std::fmod(std::fmod(s, perimeter) + perimeter, perimeter);
        const float wTop = right - left, hSide = bottom - top;
        if (s < wTop) return pf::Vec2(left + s, top);
        s -= wTop;
        if (s < hSide) return pf::Vec2(right, top + s);
        s -= hSide;
        if (s < wTop) return pf::Vec2(right - s, bottom);
        s -= wTop;
        return pf::Vec2(left, bottom - s);
    };
    // The ideal's place along the frame.
    float s0 = 0;
    // The inverse of at, with the sides in the same order; the half unit of slack takes up
    // rounding in ideal.
    if (std::abs(ideal.y - top) < 0.5f)
        s0 = ideal.x - left;
    else if (std::abs(ideal.x - right) < 0.5f)
        s0 = (right - left) + (ideal.y - top);
    else if (std::abs(ideal.y - bottom) < 0.5f)
        s0 = (right - left) + (bottom - top) + (right - ideal.x);
    else
        s0 = 2 * (right - left) + (bottom - top) + (bottom - ideal.y);
    const float step = size * 0.25f;
    // Goes out both ways in steps of a quarter of the arrow's size, each up to half the perimeter,
    // so together they go round the whole frame.
    for (float k = 0; k * step <= perimeter * 0.5f; k += 1) {
        for (float sign : {1.0f, -1.0f}) {
            const pf::Vec2 c = at(s0 + sign * k * step);
            const pf::Rect box{c.x - reach, c.y - reach, 2 * reach, 2 * reach};
            if (clearOf(box, hud.elements) && clearOf(box, alsoAvoid)) {
                // Pointing from the middle toward the target, from where the arrow now sits.
                const pf::Vec2 dir = glm::length(ideal - mid) > 0 ? d : pf::Vec2(1, 0);
                // The angle is 0 to the right and 90 downward, and stays that of d however far
                // along the frame the arrow was moved.
                return EdgeArrow{c, glm::degrees(std::atan2(dir.y, dir.x)), size};
            }
            if (k == 0) break;
        }
    }
    return std::nullopt;
}

}  // namespace aids
