#pragma once
// A text drawn on the screen overlay, at the object's position x, y as fractions of the screen
// (origin bottom-left), moved by `pixelOffset`; position z is the depth shared with screen
// sprites (higher on top). The anchor says which point of the text block sits there; the
// alignment lines up the lines of a text of several lines. The component's enabled flag is the
// label's enabled flag.
//
// Scene file:  { "type": "ScreenLabel", "text": "...", "fontSize": 0 (pixels; 0: default),
//                "color": [r, g, b, a], "anchor": "UpperLeft", "alignment": "Left",
//                "pixelOffset": [0, 0], "bold": false }

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

class ScreenLabel : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<ScreenLabel>& t);
    /// Size in pixels used when fontSize is 0.
    static constexpr int kDefaultFontSize = 16;

    std::string text;
    int fontSize = 0;  // 0: the font's default size
    Color color{1, 1, 1, 1};
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Vec2 pixelOffset{0.0f};  // pixels, y up
    bool bold = false;

    /// The anchor point in screen pixels, origin bottom-left (without the pixel offset).
    Vec2 screenPosition() const;
    /// The size actually drawn (kDefaultFontSize for 0).
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    float depth() const;

    /// Joins the scene's screen layer while live.
    void onEnable() override;
    void onDisable() override;

    /// "label": text, fontSize, enabled, position (fractions), screenPosition, anchor, alignment,
    /// pixelOffset, bold, color, depth.
    void addToDump(nlohmann::json& objectEntry) const override;
};

}  // namespace pf
