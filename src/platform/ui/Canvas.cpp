#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace pf {

namespace {

// p' = m * p + t, with m a rotation.
struct Frame {
    float c = 1, s = 0;  // cos, sin of the turn
    Vec2 t{0.0f};
    Vec2 apply(Vec2 p) const { return {c * p.x - s * p.y + t.x, s * p.x + c * p.y + t.y}; }
};

const UIElement* parentElement(const UIElement& e) {
    if (e.object().getComponent<Canvas>()) return nullptr;
    for (Object* o = e.object().parent(); o; o = o->parent()) {
        if (auto* p = o->getComponent<UIElement>())
            return p->object().getComponent<Canvas>() ? nullptr : p;
        if (o->getComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

// The frame whose origin is the element's pivot, and the element's size.
Frame frameOf(const UIElement& e, bool rotate) {
    Frame parent;
    Vec2 parentMin{0.0f}, parentSize{static_cast<float>(Input::screenWidth()),
                                     static_cast<float>(Input::screenHeight())};
    if (const UIElement* p = parentElement(e)) {
        parent = frameOf(*p, rotate);
        parentSize = p->size;
        parentMin = -p->pivot * p->size;
    }
    const Vec2 origin = parent.apply(parentMin + e.anchor * parentSize + e.position);
    Frame f;
    if (rotate) {
        const float a = std::atan2(parent.s, parent.c) + glm::radians(e.rotation());
        f.c = std::cos(a);
        f.s = std::sin(a);
    }
    f.t = origin;
    return f;
}

Json vec2(Vec2 v) {
    return Json::array({v.x, v.y});
}

}  // namespace

float UIElement::rotation() const {
    float z = object().localEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return z;
}

std::array<Vec2, 4> UIElement::worldCorners() const {
    const Frame f = frameOf(*this, true);
    const Vec2 lo = -pivot * size, hi = (Vec2(1.0f) - pivot) * size;
    return {f.apply({lo.x, lo.y}), f.apply({lo.x, hi.y}), f.apply({hi.x, hi.y}),
            f.apply({hi.x, lo.y})};
}

Rect UIElement::rect() const {
    const Frame f = frameOf(*this, false);
    const Vec2 lo = f.apply(-pivot * size);
    return {lo.x, lo.y, size.x, size.y};
}

bool UIElement::hitTest(Vec2 p) const {
    if (!isActiveAndEnabled()) return false;
    const Frame f = frameOf(*this, true);
    // Back into the element's own frame.
    const Vec2 d = p - f.t;
    const Vec2 local{f.c * d.x + f.s * d.y, -f.s * d.x + f.c * d.y};
    const Vec2 lo = -pivot * size, hi = (Vec2(1.0f) - pivot) * size;
    return local.x >= lo.x && local.x < hi.x && local.y >= lo.y && local.y < hi.y;
}

void UIElement::describeInDump(nlohmann::json& e) const {
    const auto c = worldCorners();
    const Rect r = rect();
    e["uiElement"] = {{"rect", Json::array({r.x, r.y, r.width, r.height})},
                      {"corners", Json::array({vec2(c[0]), vec2(c[1]), vec2(c[2]), vec2(c[3])})},
                      {"rotation", rotation()}};
}

void UIText::describeInDump(nlohmann::json& e) const {
    e["uiText"] = {{"text", text}, {"fontSize", fontSize}, {"enabled", enabled()}};
}

void UIImage::describeInDump(nlohmann::json& e) const {
    e["uiImage"] = {{"texture", texture ? Json(texture->name) : Json(nullptr)},
                    {"color", Json::array({color.r, color.g, color.b, color.a})},
                    {"enabled", enabled()}};
}

}  // namespace pf
