#pragma once
// The retained-mode UI layer: a screen-space canvas whose elements are laid out in pixels and
// receive pointer events.
//
//   Canvas      on the root object of a UI tree; the root's rectangle is the whole screen.
//   UIElement   an anchored rectangle (RectTransform-style) on every object of the tree.
//   UIText      a text in its element's rectangle.   UIImage  a picture (or a plain colour).
//
// Layout, in screen pixels with the origin at the bottom left and y up: an element's anchor point
// is `anchor` (fractions) of its parent element's rectangle (or of the screen); its pivot sits at
// anchor + `position`; its rectangle has `size` and places the pivot at `pivot` (fractions of the
// size). The element turns about its pivot by its object's local rotation about z (degrees,
// positive anticlockwise on screen), together with its parents.
//
// Pointer events (touches on a phone; the mouse button 0 and touches elsewhere): a press on an
// element goes to the PointerHandler components of the topmost element under it (or, when it has
// none, of its nearest parent element that has one); moves of that pointer while it is held go to
// the same components as onDrag, and its release as onPointerUp, wherever the pointer is then.
// Events are delivered at the start of the frame, before the frame's updates.
//
// Scene file:  { "type": "UIElement", "anchor": [0.5, 0.5], "position": [0, 0], "size": [100, 100],
//                "pivot": [0.5, 0.5], "takesPointer": true }
//              { "type": "UIImage", "texture": "Name" or null, "color": [1, 1, 1, 1] }
//              { "type": "UIText", "text": "", "fontSize": 14, "color": [...], "alignment": ...,
//              "bold": false } { "type": "Canvas", "sortOrder": 0 }

#include <array>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

/// Screen-space root of a UI tree. Canvases draw in order of sortOrder (higher on top), each over
/// screen sprites and labels and under the immediate-mode GUI.
class Canvas : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<Canvas>& t);
    int sortOrder = 0;

    /// Joins the scene's screen layer while live.
    void onEnable() override;
    void onDisable() override;
};

struct PointerEvent {
    Vec2 position{0.0f};  // screen pixels, origin bottom-left
    Vec2 delta{0.0f};     // movement since the pointer's previous event
    int pointerId = 0;    // the touch's finger id, or -1 for the mouse
};

/// Implemented by components (next to Component) that react to pointers on their element.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
};

class UIElement : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<UIElement>& t);
    Vec2 anchor{0.5f, 0.5f};    // in the parent's rectangle, fractions
    Vec2 position{0.0f};        // pivot's offset from the anchor, pixels
    Vec2 size{100.0f, 100.0f};  // pixels
    Vec2 pivot{0.5f, 0.5f};     // in this rectangle, fractions
    bool takesPointer = true;   // takes part in pointer hit tests

    /// Rotation about z in degrees (the object's local rotation), positive anticlockwise.
    float rotation() const;
    /// The four corners in screen pixels after every rotation: bottom-left, top-left, top-right,
    /// bottom-right (of the unrotated rectangle).
    std::array<Vec2, 4> worldCorners() const;
    /// The rectangle before this element's own rotation (parents' rotations applied to its place).
    Rect rect() const;
    /// Whether the screen point lies inside the (rotated) rectangle.
    bool hitTest(Vec2 screenPoint) const;

    /// "uiElement": corners and rect.
    void addToDump(nlohmann::json& objectEntry) const override;
};

class UIText : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<UIText>& t);
    std::string text;
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;

    void addToDump(nlohmann::json& objectEntry) const override;
};

class UIImage : public Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(TypeBuilder<UIImage>& t);
    std::shared_ptr<Texture> texture;  // null: a plain rectangle of `color`
    Color color{1, 1, 1, 1};

    void addToDump(nlohmann::json& objectEntry) const override;
};

/// Engine side of the pointer events: the ui module delivers each frame's pointer samples of
/// Input::uiPointerSamples() to the current scene's canvases at the start of the frame.
namespace CanvasInput {
void dispatch(Scene& scene);
/// Forgets the pointers being held (scene changes, tests).
void reset();
}  // namespace CanvasInput

}  // namespace pf
