#include "platform/ui/Gui.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/GuiPass.h"

namespace pf {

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
    if (det == 0) return {};
    GuiMatrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {
struct GuiState {
    GuiSkin skin;
    Color color{1, 1, 1, 1}, background{1, 1, 1, 1};
    GuiMatrix matrix;
    std::string nextName;
    std::vector<GuiRecord> records;
};
GuiState& gs() {
    static GuiState s;
    return s;
}
void record(const char* kind, const Rect& r, const std::string& text, const GuiStyle& st) {
    GuiRecord rec;
    rec.kind = kind;
    rec.rect = r;
    rec.text = text;
    rec.name = std::exchange(gs().nextName, std::string());
    rec.fontSize = st.fontSize;
    rec.bold = st.bold;
    gs().records.push_back(std::move(rec));
}
}  // namespace

namespace Gui {

GuiSkin& skin() {
    return gs().skin;
}
void label(const Rect& r, const std::string& text) {
    label(r, text, gs().skin.label);
}
void label(const Rect& r, const std::string& text, const GuiStyle& style) {
    record("label", r, text, style);
}
void box(const Rect& r, const std::string& text) {
    box(r, text, gs().skin.box);
}
void box(const Rect& r, const std::string& text, const GuiStyle& style) {
    record("box", r, text, style);
}
bool button(const Rect& r, const std::string& text) {
    return button(r, text, gs().skin.button);
}
bool button(const Rect& r, const std::string& text, const GuiStyle& style) {
    record("button", r, text, style);
    return false;
}
bool button(const Rect& r, const std::shared_ptr<Texture>& image) {
    record("imageButton", r, "", gs().skin.button);
    return false;
}
std::string textField(const Rect& r, const std::string& text, int maxLength) {
    record("textField", r, text, gs().skin.textField);
    return text;
}
void drawTexture(const Rect& r, const std::shared_ptr<Texture>& image) {
    record("texture", r, "", GuiStyle{});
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
    GuiMatrix rot{
        c, s, -s, c, pivot.x - c * pivot.x + s * pivot.y, pivot.y - s * pivot.x - c * pivot.y};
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
void setNextControlName(const std::string& name) {
    gs().nextName = name;
}
void focusControl(const std::string&) {}
std::string focusedControlName() {
    return "";
}
int defaultFontSize() {
    return static_cast<int>(static_cast<float>(Input::screenWidth()) / 800.0f * 25.0f);
}
uint64_t fontAtlasGeneration() {
    return 0;
}
void beginPass() {
    gs().records.clear();
}
void endPass() {}
bool inPass() {
    return true;
}
void resetState() {
    gs() = GuiState{};
}
const std::vector<GuiRecord>& records() {
    return gs().records;
}

}  // namespace Gui
}  // namespace pf
