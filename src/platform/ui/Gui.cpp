/*
 * Runs an immediate-mode GUI on top of ImGui's draw list. Controls called between beginPass and
 * endPass append a record, draw themselves through the current matrix and colours, and, for
 * buttons and text fields, answer from the input gathered by beginPass. They share one GuiState:
 * presses and focus live on from pass to pass, while records, matrix and typing start afresh. A
 * press is tied to its control by the control's position in the record list. Outside a pass the
 * controls draw nothing, and drawData hands out the result once a pass has ended.
 */
#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/ui/GuiInternal.h"
#include "platform/ui/GuiPass.h"

// The immediate-mode controls and the pass that runs them.

namespace pf {

// The product applies o first and this matrix second, which is why o's shift is turned by this
// matrix before the own shift is added.
GuiMatrix GuiMatrix::operator*(const GuiMatrix& o) const {
    GuiMatrix r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

GuiMatrix GuiMatrix::inverse() const {
    const float det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the default matrix is returned instead of
    // dividing by zero.
    if (det == 0) return {};
    GuiMatrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The shift is chosen so that the inverse sends (tx, ty) back to the origin: a pure shift by
    // (10, 5) gives (-10, -5).
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace gui_internal {

// Built on first use, and shared by the whole GUI.
GuiState& gs() {
    static GuiState s;
    return s;
}

}  // namespace gui_internal

using namespace gui_internal;

namespace {

// --- Look of the default skin ----------------------------------------------------------------
// Backgrounds are multiplied by the background colour and the GUI colour, texts by the GUI colour.
// The box is see-through on purpose: the dialogs draw it several times over one rectangle to make
// it darker.
constexpr Color kBoxFill{0.1f, 0.1f, 0.1f, 0.5f};
constexpr Color kButtonFill{0.27f, 0.27f, 0.27f, 0.9f};
constexpr Color kButtonHover{0.36f, 0.36f, 0.36f, 0.9f};
constexpr Color kButtonPressed{0.16f, 0.16f, 0.16f, 0.95f};
constexpr Color kButtonBorder{0.55f, 0.55f, 0.55f, 0.9f};
constexpr Color kFieldFill{0.05f, 0.05f, 0.05f, 0.9f};
constexpr Color kFieldBorder{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color kFieldFocusBorder{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kRounding = 4.0f;
constexpr float kPadLabel = 2.0f, kPadButton = 6.0f, kPadBox = 4.0f, kPadField = 4.0f;

// The returned reference points into s.records and holds until the next record is added or the
// list is cleared.
GuiRecord& record(const char* kind, const Rect& r, const std::string& text, const GuiStyle& st) {
    GuiState& s = gs();
    GuiRecord rec;
    rec.kind = kind;
    rec.rect = r;
    rec.text = text;
    // The pending name and answer mark are taken and cleared together, so they apply to the next
    // recorded control alone, whatever its kind.
    rec.name = std::exchange(s.nextName, std::string());
    // 0 is no answer, 1 an answer and 2 the safe answer, as set by setNextAnswer.
    const int answer = std::exchange(s.nextAnswer, 0);
    rec.answer = answer > 0;
    rec.safeAnswer = answer == 2;
    rec.fontSize = st.fontSize;
    rec.bold = st.bold;
    rec.color = s.color;
    rec.background = s.background;
    if (!s.matrix.isIdentity())
        rec.rotation = std::atan2(s.matrix.b, s.matrix.a) * 180.0f / 3.14159265358979f;
    s.records.push_back(std::move(rec));
    return s.records.back();
}

// The point is brought back through the inverse matrix, so it can be tested against the unturned
// rectangle.
bool hits(const Rect& r, const GuiMatrix& m, Vec2 guiPoint) {
    return r.contains(m.inverse().apply(guiPoint));
}

// Takes this pass's new presses that land on the control, and says whether one of the control's
// presses was released on it in this frame (a click).
struct PointerResult {
    bool clicked = false;
    bool held = false;      // a press on the control is still down
    bool newPress = false;  // a press landed on it in this frame
};

// The index must be the position of the control's record in this pass, because a press held over
// several frames is matched to its control by that number. The field flag is kept with the claim,
// and endPass reads it to decide whether the focus stays.
PointerResult pointers(int index, const Rect& r, bool field) {
    GuiState& s = gs();
    PointerResult out;
    for (Press& p : s.presses) {
        // An unclaimed press goes to the first control that asks for it, so of two overlapping
        // controls the one called earlier wins. A press that was not claimed in its first pass can
        // no longer be claimed.
        if (p.fresh && p.claim < 0 && hits(r, s.matrix, p.pos)) {
            p.claim = index;
            p.claimRect = r;
            p.claimMatrix = s.matrix;
            p.fieldClaim = field;
            out.newPress = true;
        }
        // A control keeps its press while its rectangle changes (a pulsing icon grows every
        // frame); the release is tested against the rectangle of the pass it happens in.
        if (p.claim != index || !(p.claimMatrix == s.matrix)) continue;
        if (p.canceled) continue;
        // Press and release may both arrive in one frame; then the control gets newPress and
        // clicked in the same pass. A release off the control ends the press without a click.
        if (p.released) {
            if (hits(r, s.matrix, p.releasePos)) out.clicked = true;
        } else {
            out.held = true;
        }
    }
    return out;
}

// A phone has no resting pointer, so nothing is hovered there.
bool hovered(const Rect& r) {
    if (Input::isPhone()) return false;
    const Vec2 m = Input::mousePosition();
    // The mouse position has y up and the GUI y down: on a 720 pixel high screen a mouse y of 700
    // becomes 20.
    return hits(r, gs().matrix, {m.x, static_cast<float>(Input::screenHeight()) - m.y});
}

bool drawButton(const char* kind, const Rect& r, const std::string& text, const GuiStyle& st,
                const Texture* image, const std::string& imageName) {
    GuiState& s = gs();
    // Taken before record() appends, so it is the position the new record gets.
    const int index = static_cast<int>(s.records.size());
    if (!s.inPass) return false;
    GuiRecord& rec = record(kind, r, text, st);
    rec.texture = imageName;
    // Under another component's open dialog a button neither takes nor claims a press.
    const PointerResult pr = Modal::blocksDrawing() ? PointerResult{} : pointers(index, r, false);
    // Remembers where this control's vertices begin, so that transformSince leaves those drawn
    // earlier as they are.
    const int v0 = drawList()->VtxBuffer.Size;
    const Color bgTint = mul(s.background, s.color);
    // A held press outranks hovering, and the pressed look stays while the pointer is dragged off
    // the button.
    const Color fill = pr.held ? kButtonPressed : (hovered(r) ? kButtonHover : kButtonFill);
    fillRect(r, mul(fill, bgTint), kRounding);
    frameRect(r, mul(kButtonBorder, bgTint), kRounding);
    const Rect content = inset(r, kPadButton);
    if (image) drawImage(fitInside(content, *image), *image, s.color);
    const Rect textRect = drawText(content, r, text, st, s.color);
    transformSince(v0, s.matrix);
    s.records[static_cast<size_t>(index)].clicked = pr.clicked;
    s.records[static_cast<size_t>(index)].textRect = textRect;
    return pr.clicked;
}

// Leaves out the control characters: below 0x20, 0x7F, and 0x80 to 0x9F. 0xA0 is accepted.
bool printable(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0);
}

// Applies the pass's key strokes in order and returns the new text. The caret is a byte offset
// into the UTF-8 text, not a count of characters; npos stands for the end and is clamped here.
std::string editField(std::string text, int maxLength) {
    GuiState& s = gs();
    if (s.caret > text.size()) s.caret = text.size();
    for (const KeyStroke& k : s.strokes) {
        if (!k.text.empty()) {
            std::string add;
            for (size_t i = 0; i < k.text.size();) {
                char32_t cp = 0;
                const size_t j = utf8::next(k.text, i, &cp);
                if (printable(cp)) add.append(k.text, i, j - i);
                i = j;
            }
            // A negative maxLength means no limit. Otherwise the length is counted in UTF-16
            // units: with a limit of 10 and 8 units present, typing 5 plain letters adds the first
            // 2. Text that is already too long is not cut; it just takes no more.
            if (maxLength >= 0) {
                const size_t have = utf8::utf16Length(text);
                const size_t room = have >= static_cast<size_t>(maxLength) ? 0 : maxLength - have;
                add = utf8::truncateUtf16(add, room);
            }
            text.insert(s.caret, add);
            s.caret += add.size();
        } else if (k.key == "Backspace") {
            if (s.caret > 0) {
                const size_t from = utf8::prev(text, s.caret);
                text.erase(from, s.caret - from);
                s.caret = from;
            }
        } else if (k.key == "Delete") {
            if (s.caret < text.size()) text.erase(s.caret, utf8::next(text, s.caret) - s.caret);
        } else if (k.key == "Left") {
            s.caret = utf8::prev(text, s.caret);
        } else if (k.key == "Right") {
            s.caret = utf8::next(text, s.caret);
        } else if (k.key == "Home") {
            s.caret = 0;
        } else if (k.key == "End") {
            s.caret = text.size();
        }
    }
    // Keeps a second focused field of the same name from applying the same typing again in this
    // pass.
    s.strokesUsed = true;
    return text;
}

// Replaces the whole skin, so changes made to its styles before this call are lost.
void applyDefaultSkin(GuiSkin& skin, int fontSize) {
    skin = GuiSkin{};
    for (GuiStyle* st : {&skin.label, &skin.button, &skin.box, &skin.textField})
        st->fontSize = fontSize;
    skin.label.alignment = TextAnchor::UpperLeft;
    skin.label.wordWrap = true;
    skin.button.alignment = TextAnchor::MiddleCenter;
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.wordWrap = true;
    skin.textField.alignment = TextAnchor::MiddleLeft;
}

// Follows the screen width: styles that still hold the old default size take the new one.
void followScreenWidth() {
    GuiState& s = gs();
    const int w = Input::screenWidth();
    if (s.skinForWidth == w) return;
    // The size the skin had at the old width tells untouched styles from changed ones. Going from
    // width 800 to 1280, a style at 25 becomes 40, while one set to 30 stays at 30. A width of 0
    // means that no skin has been set up yet.
    const int oldSize =
        s.skinForWidth ? static_cast<int>(static_cast<float>(s.skinForWidth) / 800.0f * 25.0f) : -1;
    if (s.skinForWidth == 0) {
        applyDefaultSkin(s.skin, Gui::defaultFontSize());
    } else {
        for (GuiStyle* st : {&s.skin.label, &s.skin.button, &s.skin.box, &s.skin.textField})
            if (st->fontSize == oldSize) st->fontSize = Gui::defaultFontSize();
    }
    s.skinForWidth = w;
}

}  // namespace

namespace Gui {

// Brings the sizes up to date first, so a caller outside a pass also sees the skin for the current
// width.
GuiSkin& skin() {
    followScreenWidth();
    return gs().skin;
}

void label(const Rect& r, const std::string& text) {
    label(r, text, skin().label);
}

void label(const Rect& r, const std::string& text, const GuiStyle& style) {
    GuiState& s = gs();
    if (!s.inPass) return;
    GuiRecord& rec = record("label", r, text, style);
    const int v0 = drawList()->VtxBuffer.Size;
    rec.textRect = drawText(inset(r, kPadLabel), r, text, style, s.color);
    transformSince(v0, s.matrix);
}

void box(const Rect& r, const std::string& text) {
    box(r, text, skin().box);
}

void box(const Rect& r, const std::string& text, const GuiStyle& style) {
    GuiState& s = gs();
    // A box claims no press, so controls drawn on it can still take it.
    if (!s.inPass) return;
    GuiRecord& rec = record("box", r, text, style);
    const int v0 = drawList()->VtxBuffer.Size;
    fillRect(r, mul(kBoxFill, mul(s.background, s.color)), kRounding);
    rec.textRect = drawText(inset(r, kPadBox), r, text, style, s.color);
    transformSince(v0, s.matrix);
}

// Steps down one pixel at a time from the style's size and returns the first size at which the
// text fits the padded area. 8 is the floor and is returned without being measured, so text may
// still overflow at that size.
int fitBoxText(const Rect& area, const std::string& text, const GuiStyle& style) {
    constexpr int kSmallest = 8;
    const int from = styleSize(style);
    // Every size is measured with the style's own font scaled, so that trying sizes bakes none.
    const ImFont* font = host().ctx ? fontFor(from, style.bold) : nullptr;
    // With no font to measure with, or nothing to measure, the style's own size is the answer.
    if (!font || text.empty()) return from;
    const Rect inner = inset(area, kPadBox);
    for (int px = from; px > kSmallest; --px) {
        // The width argument of 0 turns wrapping off, so a long line then has to fit by its width.
        // With wrapping, the width is at least 1, because 0 would switch it off.
        const ImVec2 ts = font->CalcTextSizeA(drawSize(px), FLT_MAX,
                                              style.wordWrap ? std::max(1.0f, inner.width) : 0.0f,
                                              text.c_str(), text.c_str() + text.size());
        if (ts.y <= inner.height && ts.x <= inner.width) return px;
    }
    return kSmallest;
}

bool button(const Rect& r, const std::string& text) {
    return button(r, text, skin().button);
}

bool button(const Rect& r, const std::string& text, const GuiStyle& style) {
    return drawButton("button", r, text, style, nullptr, "");
}

bool button(const Rect& r, const std::shared_ptr<Texture>& image) {
    // A null image still gives a working button, drawn without a picture and recorded with an
    // empty texture name.
    return drawButton("imageButton", r, "", skin().button, image.get(), image ? image->name : "");
}

// Returns the text as edited in this pass, and the caller has to pass that back in the next one,
// since the field keeps no copy for itself. Focus is settled before typing, so strokes go to the
// field that is focused after this frame's presses.
std::string textField(const Rect& r, const std::string& text, int maxLength) {
    GuiState& s = gs();
    const GuiStyle& st = skin().textField;
    const int index = static_cast<int>(s.records.size());
    // The text comes back unchanged, so a caller that stores the result loses nothing outside a
    // pass.
    if (!s.inPass) return text;
    GuiRecord& rec0 = record("textField", r, text, st);
    const std::string id =
        rec0.name.empty() ? "#field" + std::to_string(s.textFieldIndex) : rec0.name;
    // Named fields count as well, so the second field of a pass is #field1 if it has no name.
    // Unnamed fields therefore keep their focus as long as the fields before them stay the same in
    // number.
    ++s.textFieldIndex;
    const PointerResult pr = pointers(index, r, true);
    // A request waits until the field it names is drawn, then is used up.
    if (!s.focusRequest.empty() && s.focusRequest == id) {
        s.focusRequest.clear();
        s.focused = id;
        s.caret = std::string::npos;
    }
    // A press in this frame anywhere else takes the focus away before this pass's typing.
    if (s.focused == id)
        for (const Press& p : s.presses)
            if (p.fresh && !hits(r, s.matrix, p.pos)) {
                s.focused.clear();
                s.caret = std::string::npos;
            }
    // A press on the field that already has the focus leaves the caret where it is.
    if (pr.newPress && s.focused != id) {
        s.focused = id;
        s.caret = std::string::npos;  // the caret goes to the end
    }
    std::string out = text;
    const bool focused = s.focused == id;
    if (focused && !s.strokesUsed) out = editField(text, maxLength);
    // Needed when editField did not run in this field: the caret may still be npos, or lie beyond
    // a text the caller has shortened.
    if (focused && s.caret > out.size()) s.caret = out.size();

    const int v0 = drawList()->VtxBuffer.Size;
    fillRect(r, mul(kFieldFill, mul(s.background, s.color)), kRounding);
    frameRect(r, mul(focused ? kFieldFocusBorder : kFieldBorder, mul(s.background, s.color)),
              kRounding);
    const Rect content = inset(r, kPadField);
    drawText(content, r, out, st, s.color);
    if (focused && host().ctx) {
        // Caret after the text before it, blinking twice a second.
        const float size = drawSize(styleSize(st));
        if (const ImFont* font = fontFor(styleSize(st), st.bold);
            font && std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5) {
            const ImVec2 all =
                font->CalcTextSizeA(size, FLT_MAX, 0, out.c_str(), out.c_str() + out.size());
            const ImVec2 before =
                font->CalcTextSizeA(size, FLT_MAX, 0, out.c_str(), out.c_str() + s.caret);
            // The text's left edge depends on its alignment: with a factor of 0.5, a content width
            // of 200 and a text 60 wide, it starts 70 pixels in. The width of the text before the
            // caret is added to that.
            const float x = content.x + (content.width - all.x) * anchorX(st.alignment) + before.x;
            const float y = content.y + (content.height - size) * anchorYFromTop(st.alignment);
            drawList()->AddLine(ImVec2(x, y), ImVec2(x, y + size),
                                rgba(mul(st.textColor, s.color)));
        }
    }
    transformSince(v0, s.matrix);
    // The record was made with the text passed in; it is brought up to the edited text here.
    GuiRecord& rec = s.records[static_cast<size_t>(index)];
    rec.text = out;
    rec.focused = focused;
    return out;
}

void drawTexture(const Rect& r, const std::shared_ptr<Texture>& image) {
    GuiState& s = gs();
    if (!s.inPass) return;
    GuiRecord& rec = record("texture", r, "", GuiStyle{});
    rec.texture = image ? image->name : "";
    // A missing image is still recorded, with an empty name, but nothing is drawn.
    if (!image) return;
    const int v0 = drawList()->VtxBuffer.Size;
    drawImage(r, *image, s.color);
    transformSince(v0, s.matrix);
}

Color& color() {
    return gs().color;
}

Color& backgroundColor() {
    return gs().background;
}

void rotateAroundPivot(float degrees, Vec2 pivot) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Turn about the pivot; with y down a positive angle turns clockwise on the screen.
    GuiMatrix rot{
        c, s, -s, c, pivot.x - c * pivot.x + s * pivot.y, pivot.y - s * pivot.x - c * pivot.y};
    // Multiplied from the left, the turn comes after the current matrix, so the pivot is given in
    // untransformed GUI coordinates. The shift keeps the pivot in place: 90 degrees about (100,
    // 50) gives the shift (150, -50), and (100, 50) maps to itself.
    gs().matrix = rot * gs().matrix;
}

void resetMatrix() {
    gs().matrix = GuiMatrix{};
}

GuiMatrix matrix() {
    return gs().matrix;
}

void setMatrix(const GuiMatrix& m) {
    gs().matrix = m;
}

// Must be called within the pass, just before the control: beginPass clears a pending name.
void setNextControlName(const std::string& name) {
    gs().nextName = name;
}

void setNextAnswer(bool safe) {
    gs().nextAnswer = safe ? 2 : 1;
}

// The focus moves when a field of that name is next drawn. An empty name drops the focus at once
// and cancels a waiting request.
void focusControl(const std::string& name) {
    GuiState& s = gs();
    s.focusRequest = name;
    if (name.empty()) s.focused.clear();
}

std::string focusedControlName() {
    const std::string& f = gs().focused;
    // Generated names are for internal use, so a focused field without a name of its own reports
    // an empty string.
    return f.rfind("#field", 0) == 0 ? std::string() : f;
}

int defaultFontSize() {
    // Single-precision division, then truncation toward zero: 40 at W = 1280.
    return static_cast<int>(static_cast<float>(Input::screenWidth()) / 800.0f * 25.0f);
}

// The list stays readable after endPass, until the next beginPass or resetState empties it.
const std::vector<GuiRecord>& records() {
    return gs().records;
}

void beginPass() {
    GuiState& s = gs();
    // A pass left open is closed first, so that each NewFrame is matched by a Render.
    if (s.inPass) endPass();
    followScreenWidth();
    ensureContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(1, Input::screenWidth())),
                            static_cast<float>(std::max(1, Input::screenHeight())));
    // ImGui needs a positive time step, and the unscaled time may be 0.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
    passTextures().clear();
    s.inPass = true;
    s.records.clear();
    s.matrix = GuiMatrix{};
    s.nextName.clear();
    s.nextAnswer = 0;
    s.textFieldIndex = 0;
    s.strokes = Input::keyStrokes();
    s.strokesUsed = false;

    // This frame's pointer events, in GUI coordinates.
    const float h = static_cast<float>(Input::screenHeight());
    for (const PointerSample& e : Input::uiPointerSamples()) {
        const Vec2 p{e.position.x, h - e.position.y};
        if (e.kind == PointerSample::Kind::Down) {
            Press pr;
            pr.pointer = e.pointerId;
            pr.pos = p;
            s.presses.push_back(pr);
            continue;
        }
        // Moves are not needed: a click depends on where the press began and where it was
        // released.
        if (e.kind == PointerSample::Kind::Move) continue;
        // Searched from the newest, so a release goes to the latest press of that pointer that is
        // still open. A cancelled press ends without a click.
        for (auto it = s.presses.rbegin(); it != s.presses.rend(); ++it)
            if (it->pointer == e.pointerId && !it->released && !it->canceled) {
                (e.kind == PointerSample::Kind::Up ? it->released : it->canceled) = true;
                it->releasePos = p;
                break;
            }
    }
}

void endPass() {
    GuiState& s = gs();
    if (!s.inPass) return;
    // A press in this frame that no text field took takes the keyboard focus away.
    for (const Press& p : s.presses)
        if (p.fresh && !(p.claim >= 0 && p.fieldClaim)) {
            s.focused.clear();
            s.caret = std::string::npos;
        }
    // Finished presses go here rather than in beginPass, after the controls have had a whole pass
    // to see the release. Those still down stay, but are no longer fresh and cannot be claimed
    // anew.
    std::erase_if(s.presses, [](const Press& p) { return p.released || p.canceled; });
    for (Press& p : s.presses) p.fresh = false;
    ImGui::Render();
    host().drawn = true;
    s.inPass = false;
}

bool inPass() {
    return gs().inPass;
}

void resetState() {
    GuiState& s = gs();
    // The open ImGui frame has to be ended before the state that records it is overwritten.
    if (s.inPass) endPass();
    s = GuiState{};
    followScreenWidth();
}

// Without this a press or the focus from the old scene could pass to a control of the new one that
// has the same position or name. Skin, colours and matrix are kept.
void sceneChanged() {
    GuiState& s = gs();
    s.presses.clear();
    s.focused.clear();
    s.focusRequest.clear();
    s.nextName.clear();
    s.caret = std::string::npos;
}

// Null until a pass has ended. The context is made current first because ImGui's functions work on
// the current one.
ImDrawData* drawData() {
    if (!host().ctx || !host().drawn) return nullptr;
    ImGui::SetCurrentContext(host().ctx);
    return ImGui::GetDrawData();
}

int drawnVertexCount() {
    ImDrawData* d = drawData();
    return d ? d->TotalVtxCount : 0;
}

}  // namespace Gui

}  // namespace pf
