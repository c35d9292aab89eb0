#include "platform/ui/ScreenSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenLayer.h"

namespace pf {

namespace {
Json rectJson(const Rect& r) {
    return Json::array({r.x, r.y, r.width, r.height});
}

// A fingertip, in points: the smallest touch area phones' guidelines give a control.
constexpr float kFingerPoints = 48;

// The rectangle grown about its middle to at least a fingertip each way.
Rect touchArea(const Rect& r) {
    const float finger = kFingerPoints * Input::pixelDensity();
    const float w = std::max(r.width, finger), h = std::max(r.height, finger);
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// How far the point lies outside the rectangle (0 on it).
float distanceTo(const Rect& r, Vec2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.height)});
    return std::hypot(dx, dy);
}
}  // namespace

// On an 800 by 600 screen, position (0.5, 0.5) with rect (-50, -20, 100, 40) gives (350, 280, 100,
// 40).
Rect ScreenSprite::screenRect() const {
    const Vec3 p = object().position();
    const float ax = p.x * static_cast<float>(Input::screenWidth());
    const float ay = p.y * static_cast<float>(Input::screenHeight());
    return {ax + rect.x, ay + rect.y, rect.width, rect.height};
}

bool ScreenSprite::hitTest(Vec2 screenPoint) const {
    if (!enabled() || !object().active()) return false;
    touchTarget_ = true;
    const Rect drawn = screenRect();
    if (drawn.contains(screenPoint)) return true;
    if (!Input::isPhone() || !touchArea(drawn).contains(screenPoint)) return false;
    // Two small buttons side by side: a point between them goes to the nearer one (the one drawn
    // on top when both are as near), and a point on a button is that button's alone.
    const float mine = distanceTo(drawn, screenPoint);
    bool above = false;  // the items after this one are drawn on top of it
    for (const ScreenLayer::Item& item : ScreenLayer::of(scene()).itemsByDepth()) {
        const ScreenSprite* other = item.sprite;
        if (other == this) above = true;
        if (!other || other == this || !other->touchTarget_ || !other->enabled() ||
            !other->object().active())
            continue;
        const Rect r = other->screenRect();
        if (r.contains(screenPoint)) return false;
        if (!touchArea(r).contains(screenPoint)) continue;
        const float theirs = distanceTo(r, screenPoint);
        if (theirs < mine || (theirs == mine && above)) return false;
    }
    return true;
}

float ScreenSprite::depth() const {
    return object().position().z;
}

void ScreenSprite::addToDump(nlohmann::json& e) const {
    e["sprite"] = {{"rect", rectJson(rect)},
                   {"screenRect", rectJson(screenRect())},
                   {"texture", texture ? Json(texture->name) : Json(nullptr)},
                   {"color", Json::array({color.r, color.g, color.b, color.a})},
                   {"enabled", enabled()},
                   {"depth", depth()}};
}

void ScreenSprite::onEnable() {
    ScreenLayer::of(scene()).add(*this);
}

void ScreenSprite::onDisable() {
    // No layer means nothing to leave, and none is created.
    if (auto* layer = scene().system<ScreenLayer>()) layer->remove(*this);
}

void ScreenSprite::fields(TypeBuilder<ScreenSprite>& t) {
    PF_FIELD(t, rect);
    PF_FIELD(t, color);
    PF_FIELD(t, texture);
}

}  // namespace pf
