#pragma once
// A textured rectangle placed in screen pixels, drawn over the 3D view.
//
// The anchor is the object's position x, y as fractions of the screen (0, 0 is the bottom-left
// corner); position z is the depth: higher z draws on top. `rect` is measured from the
// anchor in pixels with y upward, so with the anchor at the bottom-left corner the rectangle is in
// plain screen pixels. The component's enabled flag is the sprite's enabled flag.
//
// Scene file:  { "type": "ScreenSprite", "rect": [x, y, w, h] (pixels),
//                "color": [r, g, b, a] (0.5 grey = the picture as it is), "texture": "Name" }

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Resources.h"

namespace pf {

class ScreenSprite : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<ScreenSprite>& t);
    Rect rect;                            // x, y, width, height in pixels from the anchor, y up
    Color color{0.5f, 0.5f, 0.5f, 0.5f};  // tint with alpha (0.5 grey = the texture as it is)
    std::shared_ptr<Texture> texture;

    /// On-screen rectangle in pixels, origin bottom-left: anchor + rect.
    Rect screenRect() const;
    /// Whether the screen point (origin bottom-left) lies on the rectangle: left and bottom edges
    /// included, right and top edges excluded. False when the sprite is disabled. On a phone a
    /// sprite smaller than a fingertip (48 points, see Input::pixelDensity) is also hit within
    /// that size about its middle, unless the point lies on another sprite that is hit-tested, or
    /// nearer to one; what is drawn does not move.
    bool hitTest(Vec2 screenPoint) const;
    /// The draw order (the object's position z).
    float depth() const;

    /// Joins the scene's screen layer while live.
    void onEnable() override;
    void onDisable() override;

    /// "sprite": rect, screenRect, texture, color, enabled, depth.
    void addToDump(nlohmann::json& objectEntry) const override;

  private:
    mutable bool touchTarget_ = false;  // hit-tested: its grown area gives way to no other's
};

}  // namespace pf
