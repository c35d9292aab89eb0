/*
 * Puts a text on its scene's screen layer while the component is enabled, and works out its pixel
 * anchor from the object's position at each call, so a moved object needs no update here.
 */
#include "platform/ui/ScreenLabel.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/ScreenLayer.h"

namespace pf {

Vec2 ScreenLabel::screenPosition() const {
    // On an 800 by 600 screen, position (0.5, 0.25) gives (400, 150).
    const Vec3 p = object().position();
    return {p.x * static_cast<float>(Input::screenWidth()),
            p.y * static_cast<float>(Input::screenHeight())};
}

float ScreenLabel::depth() const {
    return object().position().z;
}

void ScreenLabel::addToDump(nlohmann::json& e) const {
    const Vec3 p = object().position();
    const Vec2 s = screenPosition();
    // fontSize is written as set, so 0 stays 0 and not 16. The enums index their name tables,
    // which must keep the enums' order.
    e["label"] = {{"text", text},
                  {"fontSize", fontSize},
                  {"enabled", enabled()},
                  {"position", Json::array({p.x, p.y})},
                  {"screenPosition", Json::array({s.x, s.y})},
                  {"anchor", EnumNames<TextAnchor>::names[static_cast<int>(anchor)]},
                  {"alignment", EnumNames<TextAlignment>::names[static_cast<int>(alignment)]},
                  {"pixelOffset", Json::array({pixelOffset.x, pixelOffset.y})},
                  {"bold", bold},
                  {"color", Json::array({color.r, color.g, color.b, color.a})},
                  {"depth", p.z}};
}

void ScreenLabel::onEnable() {
    ScreenLayer::of(scene()).add(*this);
}

void ScreenLabel::onDisable() {
    // Asks for an existing layer, since of() would make one just to remove from it.
    if (auto* layer = scene().system<ScreenLayer>()) layer->remove(*this);
}

void ScreenLabel::fields(TypeBuilder<ScreenLabel>& t) {
    PF_FIELD(t, text);
    PF_RANGE(t, fontSize, 0, 1000);  // pixels: one glyph atlas per size
    PF_FIELD(t, color);
    PF_FIELD(t, anchor);
    PF_FIELD(t, alignment);
    PF_FIELD(t, pixelOffset);
    PF_FIELD(t, bold);
}

}  // namespace pf
