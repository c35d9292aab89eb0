#pragma once
// The immediate-mode GUI: controls drawn and tested in one call, from inside Component::drawGui().
//
// Coordinates are pixels with the origin at the top-left, y down (a touch or mouse position turns
// into GUI coordinates by y' = H - y). Outside drawGui() every call does nothing and returns the
// "nothing happened" value.
//
// Pointer input: on a phone only touches count; elsewhere mouse button 0 (and touches that do not
// come from the mouse). A button reports a click when a press and the release that follows both
// fall on it, on the pass of the release. Clicking a text field gives it the keyboard focus;
// pressing anywhere else takes the focus away. Typed text and Backspace/Delete/Left/Right/Home/
// End go to the focused field.
//
// Every control drawn in a pass is recorded (kind, rect, text, name, font size, result) and printed
// in the headless dump under "gui"; the skin and colours in force go under "guiState".
//
// The skin, the GUI colour and the background colour keep what is set in them from pass to pass
// (and across scenes); the transform starts every pass as none.
//
// Drawing goes through Dear ImGui's draw lists (text from a TrueType font baked at the sizes the
// screens ask for), so the window's renderer draws it last, over everything else.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TextAnchor.h"

namespace pf {

struct GuiStyle {
    int fontSize = 0;  // pixels; 0: the font's default size (Gui::kFallbackFontSize)
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor{1, 1, 1, 1};
    bool wordWrap = false;  // break lines at spaces to fit the rectangle's width
};

/// The default skin. Its styles start at Gui::defaultFontSize() for the screen: labels upper left
/// with word wrap, buttons centred, boxes upper centre, text fields middle left.
struct GuiSkin {
    GuiStyle label, button, box, textField;
};

/// A 2D affine transform of GUI coordinates: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct GuiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    GuiMatrix operator*(const GuiMatrix& o) const;  // this after o
    GuiMatrix inverse() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const GuiMatrix&) const = default;
};

/// One control as drawn in a pass (the dump's "gui" entries).
struct GuiRecord {
    std::string kind;     // "label", "box", "button", "imageButton", "textField", "texture"
    Rect rect;            // as passed, GUI coordinates
    std::string text;     // the text shown (a text field's content after this pass)
    std::string name;     // from setNextControlName, or ""
    std::string texture;  // image name, or ""
    int fontSize = 0;     // the style's font size
    bool bold = false;
    float rotation = 0;            // degrees of the transform in force (0 without one)
    bool clicked = false;          // a button that reported a click in this pass
    bool focused = false;          // a text field with the keyboard focus (after this pass)
    Rect textRect;                 // where its text's lines went (GUI coordinates), or empty
    bool answer = false;           // a button answering the dialog on screen (setNextAnswer)
    bool safeAnswer = false;       // ... the one that leaves things as they are
    Color color{1, 1, 1, 1};       // GUI colour in force
    Color background{1, 1, 1, 1};  // background colour in force
};

namespace Gui {

/// Used where a style's font size is 0.
constexpr int kFallbackFontSize = 16;

GuiSkin& skin();  // the default skin; reset every frame by no one: values set stay set
void label(const Rect& r, const std::string& text);
void label(const Rect& r, const std::string& text, const GuiStyle& style);
void box(const Rect& r, const std::string& text = "");
void box(const Rect& r, const std::string& text, const GuiStyle& style);
/// The largest font size, at most the style's, at which `text` in a box of the style fits
/// `area`: its lines wrapped (when the style wraps) within the width and together no higher than
/// the height, the box's padding kept on every side. A question fitted above a dialog's buttons.
int fitBoxText(const Rect& area, const std::string& text, const GuiStyle& style);
bool button(const Rect& r, const std::string& text);  // true on the pass of the click
bool button(const Rect& r, const std::string& text, const GuiStyle& style);
bool button(const Rect& r, const std::shared_ptr<Texture>& image);  // image button
/// Returns the field's text after this pass's typing. maxLength (in 16-bit code units, -1: no
/// limit) cuts what is typed beyond it.
std::string textField(const Rect& r, const std::string& text, int maxLength = -1);
void drawTexture(const Rect& r, const std::shared_ptr<Texture>& image);

Color& color();            // GUI colour (tints everything drawn after), white at start
Color& backgroundColor();  // background of boxes and buttons, white at start
void rotateAroundPivot(float degrees, Vec2 pivot);  // positive turns clockwise on screen
void resetMatrix();                                 // puts the transform back to none
GuiMatrix matrix();                                 // the transform in force
void setMatrix(const GuiMatrix& m);

void setNextControlName(const std::string& name);
/// The next button answers the dialog (or covering card) on screen; `safe` marks the answer that
/// leaves things as they are (a No, a close button). While answers are drawn the menu focus
/// moves among them only, starting on the safe one, and on a desktop Escape or a pad's B press
/// the safe one.
void setNextAnswer(bool safe);
/// Gives the keyboard focus to the text field drawn under this name ("" takes it away).
void focusControl(const std::string& name);
/// Name of the control with the keyboard focus, or "".
std::string focusedControlName();

int defaultFontSize();  // (W / 800) * 25 truncated: 40 at W = 1280, 25 at W = 800

/// Increases each time the font atlas is rebuilt (new sizes baked), so the renderer re-uploads
/// ImGui's font texture.
uint64_t fontAtlasGeneration();
/// The controls of the last finished pass (or of the current one while it runs).
const std::vector<GuiRecord>& records();

}  // namespace Gui

}  // namespace pf
