/*
 * Lays out the elements of a UI tree in screen pixels and routes pointer samples to the components
 * that handle them. Layout is worked out on demand: a query walks up through the parent elements
 * and builds a rotation and an origin on the way back down, so nothing is cached. For pointers,
 * dispatch finds the target of a press, remembers it by pointer id in a map shared with reset, and
 * sends later moves and the release there. Canvases join and leave the scene's screen layer as
 * they are enabled and disabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Object.h"
#include "platform/ui/ScreenLayer.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace pf {

namespace {

// p' = m * p + t, with m a rotation.
struct Frame {
    // The default is no turn and no shift, which is the frame of the screen itself.
    float c = 1, s = 0;  // cos, sin of the turn
    Vec2 t{0.0f};
    Vec2 apply(Vec2 p) const { return {c * p.x - s * p.y + t.x, s * p.x + c * p.y + t.y}; }
};

// Objects without a UIElement are stepped over, so an element may sit several levels below the one
// it is laid out in. Null means that the screen's rectangle serves as the parent: for an element
// on the canvas object itself, for one whose nearest parent element is on that object, and when
// there is no parent element.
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
        // The recursion settles the outermost element first and passes rotate on, so with false no
        // turn at any level enters the result.
        parent = frameOf(*p, rotate);
        parentSize = p->size;
        // The parent's frame starts at its pivot, so its bottom left corner lies at minus pivot
        // times size: (-50, -20) for a 100 by 40 parent with a central pivot.
        parentMin = -p->pivot * p->size;
    }
    // Without a parent element on a 1280 by 720 screen, anchor (0.5, 0.5) and position (10, 0)
    // give the origin (650, 360).
    const Vec2 origin = parent.apply(parentMin + e.anchor * parentSize + e.position);
    Frame f;
    if (rotate) {
        // Turns about one axis add up: a parent at 30 degrees and a local 15 make 45.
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
    // Gives a signed angle: 350 becomes -10, while exactly 180 stays.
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
    // The inverse of a rotation is its transpose, hence the swapped signs of s compared with
    // Frame::apply.
    const Vec2 local{f.c * d.x + f.s * d.y, -f.s * d.x + f.c * d.y};
    const Vec2 lo = -pivot * size, hi = (Vec2(1.0f) - pivot) * size;
    // The low edges belong to the rectangle and the high ones do not, so a zero size hits nothing.
    return local.x >= lo.x && local.x < hi.x && local.y >= lo.y && local.y < hi.y;
}

void UIElement::addToDump(nlohmann::json& e) const {
    const auto c = worldCorners();
    const Rect r = rect();
    e["uiElement"] = {{"rect", Json::array({r.x, r.y, r.width, r.height})},
                      {"corners", Json::array({vec2(c[0]), vec2(c[1]), vec2(c[2]), vec2(c[3])})},
                      {"rotation", rotation()}};
}

void UIText::addToDump(nlohmann::json& e) const {
    e["uiText"] = {{"text", text}, {"fontSize", fontSize}, {"enabled", enabled()}};
}

void UIImage::addToDump(nlohmann::json& e) const {
    e["uiImage"] = {{"texture", texture ? Json(texture->name) : Json(nullptr)},
                    {"color", Json::array({color.r, color.g, color.b, color.a})},
                    {"enabled", enabled()}};
}

}  // namespace pf

// --- Pointer events ---------------------------------------------------------------------------

namespace pf {

namespace {

struct Held {
    Ref<Object> target;  // the object whose handlers got the press; empty once it is destroyed
    Vec2 last{0.0f};
};

// Keyed by pointer id and kept between frames, so that a move or release finds the object its
// press went to.
std::map<int, Held>& held() {
    static std::map<int, Held> h;
    return h;
}

// The topmost element under the point: canvases of higher sort order first, and within a
// canvas the element drawn last (later in the hierarchy) first.
void collect(Object& o, std::vector<UIElement*>& out) {
    // An inactive object hides its whole subtree, while a disabled element is left out alone and
    // its children are still visited. Parents are listed before children, so reading the list
    // backwards gives the topmost first.
    if (!o.active()) return;
    if (auto* e = o.getComponent<UIElement>(); e && e->isActiveAndEnabled()) out.push_back(e);
    for (Object* c : o.children()) collect(*c, out);
}

std::vector<PointerHandler*> handlersOf(Object& o) {
    std::vector<PointerHandler*> out;
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled())
            out.push_back(h);
    return out;
}

// A handler is a component too: a destroyed link used in it ends that call with a log line.
template <class F>
void guardedPointer(PointerHandler* ph, F&& f) {
    if (auto* c = dynamic_cast<Component*>(ph))
        callHook(*c, f);
    else
        f();
}

Object* pressTarget(Scene& scene, Vec2 p) {
    std::vector<Canvas*> canvases;
    for (auto& o : scene.objects())
        if (o->active())
            if (auto* c = o->getComponent<Canvas>(); c && c->enabled()) canvases.push_back(c);
    // The stable sort keeps canvases of equal sortOrder in the order of the scene's object list.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder > b->sortOrder; });
    for (Canvas* c : canvases) {
        std::vector<UIElement*> elements;
        collect(c->object(), elements);
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            UIElement* e = *it;
            // An element with takesPointer off lets the press through to what lies below it.
            if (!e->takesPointer || !e->hitTest(p)) continue;
            // The element's own handlers, or those of its nearest parent that has some.
            for (Object* o = &e->object(); o; o = o->parent()) {
                // The canvas object's own handlers are asked too, before the walk stops there.
                if (!handlersOf(*o).empty()) return o;
                if (o->getComponent<Canvas>()) break;
            }
            return nullptr;  // the topmost element takes the press even without handlers
        }
    }
    return nullptr;
}

// The held object, while it is still there in this scene and not on its way out.
Object* heldIn(const Scene& scene, const Held& h) {
    Object* o = h.target.get();
    return o && &o->scene() == &scene && !o->destroyPending() ? o : nullptr;
}

}  // namespace

namespace CanvasInput {

void dispatch(Scene& scene) {
    auto& h = held();
    // Drops holds whose object is gone or belongs to another scene, even in a frame without
    // samples.
    for (auto it = h.begin(); it != h.end();)
        it = heldIn(scene, it->second) ? std::next(it) : h.erase(it);
    for (const PointerSample& s : Input::uiPointerSamples()) {
        if (s.kind == PointerSample::Kind::Down) {
            Object* target = pressTarget(scene, s.position);
            // A new press ends an earlier hold of the same pointer, even when it finds no target;
            // no onPointerUp is sent for the old one.
            h.erase(s.pointerId);
            if (!target) continue;
            h[s.pointerId] = {target, s.position};
            const PointerEvent e{s.position, Vec2(0.0f), s.pointerId};
            for (PointerHandler* ph : handlersOf(*target))
                guardedPointer(ph, [&] { ph->onPointerDown(e); });
            continue;
        }
        auto it = h.find(s.pointerId);
        if (it == h.end()) continue;
        Held& hd = it->second;
        // Looked up again for each sample, because a handler called earlier in this loop may have
        // destroyed the object.
        Object* target = heldIn(scene, hd);
        if (!target) {
            h.erase(it);
            continue;
        }
        const PointerEvent e{s.position, s.position - hd.last, s.pointerId};
        hd.last = s.position;
        if (s.kind == PointerSample::Kind::Move) {
            if (e.delta != Vec2(0.0f))
                for (PointerHandler* ph : handlersOf(*target))
                    guardedPointer(ph, [&] { ph->onDrag(e); });
        } else {
            // Every kind other than Down and Move ends the hold here. The entry goes before the
            // handlers run, so the iterator is not used after a handler that may call reset.
            h.erase(it);
            for (PointerHandler* ph : handlersOf(*target))
                guardedPointer(ph, [&] { ph->onPointerUp(e); });
        }
    }
}

// Sends no onPointerUp: later moves and the release of a forgotten pointer find no entry and are
// ignored until its next press.
void reset() {
    held().clear();
}

}  // namespace CanvasInput

void Canvas::onEnable() {
    ScreenLayer::of(scene()).add(*this);
}

void Canvas::onDisable() {
    // The layer is looked up and may be null, in which case there is nothing to leave.
    if (auto* layer = scene().system<ScreenLayer>()) layer->remove(*this);
}

void Canvas::fields(TypeBuilder<Canvas>& t) {
    PF_FIELD(t, sortOrder);
}

void UIElement::fields(TypeBuilder<UIElement>& t) {
    PF_FIELD(t, anchor);
    PF_FIELD(t, position);
    PF_FIELD(t, size);
    PF_FIELD(t, pivot);
    PF_FIELD(t, takesPointer);
}

void UIText::fields(TypeBuilder<UIText>& t) {
    PF_FIELD(t, text);
    PF_RANGE(t, fontSize, 0, 1000);  // pixels: one glyph atlas per size
    PF_FIELD(t, color);
    PF_FIELD(t, alignment);
    PF_FIELD(t, bold);
}

void UIImage::fields(TypeBuilder<UIImage>& t) {
    PF_FIELD(t, texture);
    PF_FIELD(t, color);
}

}  // namespace pf
