#include "platform/ui/ScreenSprite.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenLayer.h"

namespace pf {

namespace {
Json rectJson(const Rect& r) {
    return Json::array({r.x, r.y, r.width, r.height});
}
}  // namespace

Rect ScreenSprite::screenRect() const {
    const Vec3 p = object().position();
    const float ax = p.x * static_cast<float>(Input::screenWidth());
    const float ay = p.y * static_cast<float>(Input::screenHeight());
    return {ax + rect.x, ay + rect.y, rect.width, rect.height};
}

bool ScreenSprite::hitTest(Vec2 screenPoint) const {
    return enabled() && object().active() && screenRect().contains(screenPoint);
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
    if (auto* layer = scene().system<ScreenLayer>()) layer->remove(*this);
}

void ScreenSprite::fields(TypeBuilder<ScreenSprite>& t) {
    PF_FIELD(t, rect);
    PF_FIELD(t, color);
    PF_FIELD(t, texture);
}

}  // namespace pf
