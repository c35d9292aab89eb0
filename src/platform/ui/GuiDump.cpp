/*
 * Turns the recorded controls and the lasting GUI state into JSON for the dump. Each record
 * becomes one object in drawing order, with a fixed set of keys plus others added only when they
 * apply to its kind or differ from the default. The skin, colours and focus then go into a second
 * object, sharing the same colour and style helpers.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Reflection.h"
#include "platform/ui/GuiInternal.h"
#include "platform/ui/GuiPass.h"

// The GUI's part of the dump: the last pass's controls and the state in force.

namespace pf {

namespace gui_internal {

nlohmann::json colorJson(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

nlohmann::json styleJson(const GuiStyle& st) {
    // The JSON library reads a list made up only of string-led pairs as an object. The alignment's
    // enum value indexes the name table, so the two must keep the same order.
    return {{"fontSize", st.fontSize},
            {"bold", st.bold},
            {"alignment", EnumNames<TextAnchor>::names[static_cast<int>(st.alignment)]},
            {"wordWrap", st.wordWrap}};
}

}  // namespace gui_internal

using namespace gui_internal;

namespace Gui {

void dump(Json& out) {
    Json gui = Json::array();
    for (const GuiRecord& r : records()) {
        Json e = {{"kind", r.kind},
                  {"rect", Json::array({r.rect.x, r.rect.y, r.rect.width, r.rect.height})},
                  {"text", r.text},
                  {"name", r.name},
                  {"fontSize", r.fontSize},
                  {"bold", r.bold}};
        // Picture kinds carry the key even without an image name, as null; other kinds omit it
        // when empty.
        if (!r.texture.empty() || r.kind == "imageButton" || r.kind == "texture")
            e["texture"] = r.texture.empty() ? Json(nullptr) : Json(r.texture);
        if (r.rotation != 0) e["rotation"] = r.rotation;
        if (r.kind == "button" || r.kind == "imageButton") e["result"] = r.clicked;
        if (r.answer) e["answer"] = r.safeAnswer ? "safe" : "other";
        // drawText returns an empty rectangle when it draws nothing, so such controls get no key.
        if (r.textRect.width > 0)
            e["textRect"] =
                Json::array({r.textRect.x, r.textRect.y, r.textRect.width, r.textRect.height});
        if (r.kind == "textField") {
            // Here "result" is a string, while for buttons it is a bool.
            e["result"] = r.text;
            e["focused"] = r.focused;
        }
        // A missing colour key means exactly opaque white.
        if (!(r.color == Color{1, 1, 1, 1})) e["color"] = colorJson(r.color);
        if (!(r.background == Color{1, 1, 1, 1})) e["backgroundColor"] = colorJson(r.background);
        gui.push_back(std::move(e));
    }
    out["gui"] = std::move(gui);
    const GuiState& s = gs();
    out["guiState"] = {{"skin",
                        {{"label", styleJson(s.skin.label)},
                         {"button", styleJson(s.skin.button)},
                         {"box", styleJson(s.skin.box)},
                         {"textField", styleJson(s.skin.textField)}}},
                       {"color", colorJson(s.color)},
                       {"backgroundColor", colorJson(s.background)},
                       {"focused", focusedControlName()}};
}

}  // namespace Gui

}  // namespace pf
