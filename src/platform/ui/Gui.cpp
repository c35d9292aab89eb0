#include "platform/ui/Gui.h"
#include "platform/ui/Modal.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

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

// Baked font sizes are kept within this range; larger texts are drawn scaled from the largest.
constexpr int kMinBaked = 6, kMaxBaked = 128;
// Every baked size costs atlas space; past this many, new sizes are drawn scaled from the nearest.
constexpr size_t kMaxFonts = 32;

// Latin, Latin-1 and Latin Extended-A (Turkish letters), general punctuation.
// U+25A1 (white square) stands in for every character the font lacks (see useBoxForMissing).
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x205E, 0x25A1, 0x25A1, 0};

// A character the font lacks (an emoji, say) shows as a box, never as a "?" the player did not
// type.
void useBoxForMissing(ImFontAtlas& atlas) {
    for (ImFont* f : atlas.Fonts) {
        const ImFontGlyph* box = f->FindGlyphNoFallback(0x25A1);
        if (!box) continue;
        f->FallbackChar = 0x25A1;
        f->FallbackGlyph = box;
        f->FallbackAdvanceX = box->AdvanceX;
    }
}

using FontKey = std::pair<int, bool>;  // pixel size, bold

const ImTextureID kHeadlessFontTexture = reinterpret_cast<ImTextureID>(~uintptr_t{0});

struct Press {
    int pointer = 0;
    Vec2 pos{0.0f};     // GUI coordinates
    bool fresh = true;  // went down in this frame: may still be claimed in this pass
    int claim = -1;     // index of the control that took it
    Rect claimRect;
    GuiMatrix claimMatrix;
    bool released = false, canceled = false;
    Vec2 releasePos{0.0f};
    bool fieldClaim = false;
};

struct GuiState {
    GuiSkin skin;
    int skinForWidth = 0;
    Color color{1, 1, 1, 1}, background{1, 1, 1, 1};
    GuiMatrix matrix;
    std::string nextName;
    std::vector<GuiRecord> records;
    bool inPass = false;
    int textFieldIndex = 0;

    std::vector<Press> presses;
    std::vector<KeyStroke> strokes;  // this pass's, for the focused field
    std::string focused;             // focus id: the control's name, or "#field<N>"
    std::string focusRequest;        // from focusControl, taken by the next field of that name
    size_t caret = std::string::npos;
    bool strokesUsed = false;

    bool overlay = true;
};

GuiState& gs() {
    static GuiState s;
    return s;
}

// --- Dear ImGui context and fonts -------------------------------------------------------------

struct ImGuiHost {
    ImGuiContext* ctx = nullptr;
    std::map<FontKey, ImFont*> fonts;
    std::set<FontKey> wanted;  // sizes asked for in a pass, baked before the next one
    uint64_t generation = 0;
    bool drawn = false;
    std::string regularFile, boldFile;
    float emFactor = 1.0f;  // baked height per em

    ~ImGuiHost() {
        if (ctx) ImGui::DestroyContext(ctx);
    }
};

ImGuiHost& host() {
    static ImGuiHost h;
    return h;
}

std::string fontFile(const char* stem) {
    // The game's own fonts under assets/ first, then Debian's DejaVu.
    auto p = Resources::findAsset(stem, {".ttf", ".otf"});
    if (!p.empty()) return p.string();
    const std::filesystem::path sys =
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / (std::string(stem) + ".ttf");
    std::error_code ec;
    return std::filesystem::exists(sys, ec) ? sys.string() : std::string();
}

uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
    return at + 4 > b.size() ? 0
                             : (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) |
                                   (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}
int be16(const std::vector<unsigned char>& b, size_t at) {
    return at + 2 > b.size() ? 0 : (int{b[at]} << 8) | int{b[at + 1]};
}

// Font sizes are em sizes, as screens and designers mean them; ImGui bakes by the height from
// ascender to descender. The ratio of the two comes from the font's 'head' and 'hhea' tables
// (1 when the file cannot be read).
float emToHeight(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    const int tables = be16(b, 4);
    int unitsPerEm = 0, ascent = 0, descent = 0;
    for (int i = 0; i < tables; ++i) {
        const size_t rec = 12 + static_cast<size_t>(i) * 16;
        const uint32_t tag = be32(b, rec), off = be32(b, rec + 8);
        if (tag == 0x68656164u) unitsPerEm = be16(b, off + 18);  // 'head'
        if (tag == 0x68686561u) {                                // 'hhea'
            ascent = static_cast<int16_t>(be16(b, off + 4));
            descent = static_cast<int16_t>(be16(b, off + 6));
        }
    }
    if (unitsPerEm <= 0 || ascent - descent <= 0) return 1.0f;
    return std::clamp(static_cast<float>(ascent - descent) / static_cast<float>(unitsPerEm), 0.5f,
                      2.0f);
}

void bakeFonts() {
    ImGuiHost& h = host();
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    h.fonts.clear();
    if (h.regularFile.empty()) {
        h.regularFile = fontFile("DejaVuSans");
        h.boldFile = fontFile("DejaVuSans-Bold");
        if (!h.regularFile.empty()) h.emFactor = emToHeight(h.regularFile);
        if (h.regularFile.empty())
            Log::info(
                "gui: no TrueType font found (assets/ or fonts-dejavu-core); using the built-in "
                "one");
    }
    for (const FontKey& k : h.wanted) {
        ImFontConfig cfg;
        // Horizontal oversampling keeps small sizes crisp; large glyphs do not need it.
        cfg.OversampleH = k.first < 36 ? 2 : 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        const std::string& file = k.second && !h.boldFile.empty() ? h.boldFile : h.regularFile;
        ImFont* f = nullptr;
        if (!file.empty())
            f = atlas->AddFontFromFileTTF(file.c_str(), static_cast<float>(k.first) * h.emFactor,
                                          &cfg, kGlyphRanges);
        if (!f) {
            cfg.SizePixels = static_cast<float>(k.first);
            f = atlas->AddFontDefault(&cfg);
        }
        h.fonts[k] = f;
    }
    unsigned char* px = nullptr;
    int w = 0, hgt = 0;
    atlas->GetTexDataAsRGBA32(&px, &w, &hgt);
    useBoxForMissing(*atlas);
    // Without a renderer the atlas gets an id of its own, apart from the pictures' ids.
    if (!atlas->TexID) atlas->SetTexID(kHeadlessFontTexture);
    ++h.generation;
}

void ensureContext() {
    ImGuiHost& h = host();
    if (!h.ctx) {
        h.ctx = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        h.wanted.insert({std::clamp(Gui::defaultFontSize(), kMinBaked, kMaxBaked), false});
    }
    ImGui::SetCurrentContext(h.ctx);
    bool missing = false;
    for (const FontKey& k : h.wanted)
        if (!h.fonts.count(k)) missing = true;
    if (missing) bakeFonts();
}

// The height text of a font size (em, pixels) is drawn at.
float drawSize(int px) {
    return static_cast<float>(px) * host().emFactor;
}

// The baked font nearest to the asked size (asking for it to be baked for the next pass).
const ImFont* fontFor(int size, bool bold) {
    ImGuiHost& h = host();
    const FontKey key{std::clamp(size, kMinBaked, kMaxBaked), bold};
    if (auto it = h.fonts.find(key); it != h.fonts.end()) return it->second;
    if (gs().inPass && h.wanted.size() < kMaxFonts) h.wanted.insert(key);
    const ImFont* best = nullptr;
    int bestDist = 1 << 30;
    for (auto& [k, f] : h.fonts) {
        const int d = std::abs(k.first - key.first) + (k.second != bold ? 1000 : 0);
        if (d < bestDist) {
            bestDist = d;
            best = f;
        }
    }
    return best;
}

ImU32 rgba(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

Color mul(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

ImDrawList* drawList() {
    return ImGui::GetBackgroundDrawList();
}

// Applies a transform to the vertices added since `from` (draws under a rotation).
void transformSince(int from, const GuiMatrix& m) {
    if (m.isIdentity()) return;
    ImDrawList* dl = drawList();
    for (int i = from; i < dl->VtxBuffer.Size; ++i) {
        const Vec2 p = m.apply({dl->VtxBuffer[i].pos.x, dl->VtxBuffer[i].pos.y});
        dl->VtxBuffer[i].pos = ImVec2(p.x, p.y);
    }
}

int styleSize(const GuiStyle& st) {
    return st.fontSize > 0 ? st.fontSize : Gui::kFallbackFontSize;
}

// Text inside `r` (already padded), placed by the style's alignment, clipped to `clip`.
void drawText(const Rect& r, const Rect& clip, const std::string& text, const GuiStyle& st,
              const Color& tint) {
    if (text.empty() || !host().ctx) return;
    const float size = drawSize(styleSize(st));
    const ImFont* font = fontFor(styleSize(st), st.bold);
    if (!font) return;
    const float wrap = st.wordWrap ? std::max(1.0f, r.width) : 0.0f;
    const ImVec2 ts =
        font->CalcTextSizeA(size, FLT_MAX, wrap, text.c_str(), text.c_str() + text.size());
    const float x = r.x + (r.width - ts.x) * anchorX(st.alignment);
    const float y = r.y + (r.height - ts.y) * anchorYFromTop(st.alignment);
    const ImVec4 c(clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
    drawList()->AddText(font, size, ImVec2(std::floor(x + 0.5f), std::floor(y + 0.5f)),
                        rgba(mul(st.textColor, tint)), text.c_str(), text.c_str() + text.size(),
                        wrap, &c);
}

void fillRect(const Rect& r, const Color& c, float rounding) {
    if (c.a <= 0) return;
    drawList()->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), rgba(c),
                              rounding);
}

void frameRect(const Rect& r, const Color& c, float rounding) {
    if (c.a <= 0) return;
    drawList()->AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), rgba(c), rounding);
}

Rect inset(const Rect& r, float p) {
    return {r.x + p, r.y + p, std::max(0.0f, r.width - 2 * p), std::max(0.0f, r.height - 2 * p)};
}

std::vector<const Texture*>& passTextures() {
    static std::vector<const Texture*> v;
    return v;
}

// The renderer's texture name; without a renderer, the texture's own address, so that
// rasterize() can find its pixels.
ImTextureID textureId(const Texture& t) {
    if (t.gpu || Resources::hasUploader()) return reinterpret_cast<ImTextureID>(t.gpu);
    auto& seen = passTextures();
    if (std::find(seen.begin(), seen.end(), &t) == seen.end()) seen.push_back(&t);
    return const_cast<Texture*>(&t);
}

void drawImage(const Rect& r, const Texture& t, const Color& tint) {
    drawList()->AddImage(textureId(t), ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height),
                         ImVec2(0, 0), ImVec2(1, 1), rgba(tint));
}

// The picture scaled to fit inside `r`, keeping its shape, centred.
Rect fitInside(const Rect& r, const Texture& t) {
    if (t.width <= 0 || t.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float s =
        std::min(r.width / static_cast<float>(t.width), r.height / static_cast<float>(t.height));
    const float w = static_cast<float>(t.width) * s, h = static_cast<float>(t.height) * s;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

GuiRecord& record(const char* kind, const Rect& r, const std::string& text, const GuiStyle& st) {
    GuiState& s = gs();
    GuiRecord rec;
    rec.kind = kind;
    rec.rect = r;
    rec.text = text;
    rec.name = std::exchange(s.nextName, std::string());
    rec.fontSize = st.fontSize;
    rec.bold = st.bold;
    rec.color = s.color;
    rec.background = s.background;
    if (!s.matrix.isIdentity())
        rec.rotation = std::atan2(s.matrix.b, s.matrix.a) * 180.0f / 3.14159265358979f;
    s.records.push_back(std::move(rec));
    return s.records.back();
}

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

PointerResult pointers(int index, const Rect& r, bool field) {
    GuiState& s = gs();
    PointerResult out;
    for (Press& p : s.presses) {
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
        if (p.released) {
            if (hits(r, s.matrix, p.releasePos)) out.clicked = true;
        } else {
            out.held = true;
        }
    }
    return out;
}

bool hovered(const Rect& r) {
    if (Input::isPhone()) return false;
    const Vec2 m = Input::mousePosition();
    return hits(r, gs().matrix, {m.x, static_cast<float>(Input::screenHeight()) - m.y});
}

bool drawButton(const char* kind, const Rect& r, const std::string& text, const GuiStyle& st,
                const Texture* image, const std::string& imageName) {
    GuiState& s = gs();
    const int index = static_cast<int>(s.records.size());
    if (!s.inPass) return false;
    GuiRecord& rec = record(kind, r, text, st);
    rec.texture = imageName;
    // Under another component's open dialog a button neither takes nor claims a press.
    const PointerResult pr = Modal::blocksDrawing() ? PointerResult{} : pointers(index, r, false);
    const int v0 = drawList()->VtxBuffer.Size;
    const Color bgTint = mul(s.background, s.color);
    const Color fill = pr.held ? kButtonPressed : (hovered(r) ? kButtonHover : kButtonFill);
    fillRect(r, mul(fill, bgTint), kRounding);
    frameRect(r, mul(kButtonBorder, bgTint), kRounding);
    const Rect content = inset(r, kPadButton);
    if (image) drawImage(fitInside(content, *image), *image, s.color);
    drawText(content, r, text, st, s.color);
    transformSince(v0, s.matrix);
    s.records[static_cast<size_t>(index)].clicked = pr.clicked;
    return pr.clicked;
}

bool printable(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0);
}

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
    s.strokesUsed = true;
    return text;
}

Json colorJson(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

Json styleJson(const GuiStyle& st) {
    return {{"fontSize", st.fontSize},
            {"bold", st.bold},
            {"alignment", EnumNames<TextAnchor>::names[static_cast<int>(st.alignment)]},
            {"wordWrap", st.wordWrap}};
}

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
    record("label", r, text, style);
    const int v0 = drawList()->VtxBuffer.Size;
    drawText(inset(r, kPadLabel), r, text, style, s.color);
    transformSince(v0, s.matrix);
}

void box(const Rect& r, const std::string& text) {
    box(r, text, skin().box);
}

void box(const Rect& r, const std::string& text, const GuiStyle& style) {
    GuiState& s = gs();
    if (!s.inPass) return;
    record("box", r, text, style);
    const int v0 = drawList()->VtxBuffer.Size;
    fillRect(r, mul(kBoxFill, mul(s.background, s.color)), kRounding);
    drawText(inset(r, kPadBox), r, text, style, s.color);
    transformSince(v0, s.matrix);
}

bool button(const Rect& r, const std::string& text) {
    return button(r, text, skin().button);
}

bool button(const Rect& r, const std::string& text, const GuiStyle& style) {
    return drawButton("button", r, text, style, nullptr, "");
}

bool button(const Rect& r, const std::shared_ptr<Texture>& image) {
    return drawButton("imageButton", r, "", skin().button, image.get(), image ? image->name : "");
}

std::string textField(const Rect& r, const std::string& text, int maxLength) {
    GuiState& s = gs();
    const GuiStyle& st = skin().textField;
    const int index = static_cast<int>(s.records.size());
    if (!s.inPass) return text;
    GuiRecord& rec0 = record("textField", r, text, st);
    const std::string id =
        rec0.name.empty() ? "#field" + std::to_string(s.textFieldIndex) : rec0.name;
    ++s.textFieldIndex;
    const PointerResult pr = pointers(index, r, true);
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
    if (pr.newPress && s.focused != id) {
        s.focused = id;
        s.caret = std::string::npos;  // the caret goes to the end
    }
    std::string out = text;
    const bool focused = s.focused == id;
    if (focused && !s.strokesUsed) out = editField(text, maxLength);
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
            const float x = content.x + (content.width - all.x) * anchorX(st.alignment) + before.x;
            const float y = content.y + (content.height - size) * anchorYFromTop(st.alignment);
            drawList()->AddLine(ImVec2(x, y), ImVec2(x, y + size),
                                rgba(mul(st.textColor, s.color)));
        }
    }
    transformSince(v0, s.matrix);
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

void focusControl(const std::string& name) {
    GuiState& s = gs();
    s.focusRequest = name;
    if (name.empty()) s.focused.clear();
}

std::string focusedControlName() {
    const std::string& f = gs().focused;
    return f.rfind("#field", 0) == 0 ? std::string() : f;
}

int defaultFontSize() {
    // Single-precision division, then truncation toward zero: 40 at W = 1280.
    return static_cast<int>(static_cast<float>(Input::screenWidth()) / 800.0f * 25.0f);
}

void dialogBox(const Rect& r, const std::string& question) {
    for (int i = 0; i < 3; ++i) box(r, "");
    box(r, question);
}

Vec2 dialogButtonSize() {
    return {static_cast<float>(Input::screenWidth()) / 3.55f,
            static_cast<float>(Input::screenHeight()) / 7.9f};
}

float dialogButtonX() {
    const int w = Input::screenWidth();
    return static_cast<float>(w / 2 - w / 9);
}

uint64_t fontAtlasGeneration() {
    return host().generation;
}

const std::vector<GuiRecord>& records() {
    return gs().records;
}

void beginPass() {
    GuiState& s = gs();
    if (s.inPass) endPass();
    followScreenWidth();
    ensureContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(1, Input::screenWidth())),
                            static_cast<float>(std::max(1, Input::screenHeight())));
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    ImGui::NewFrame();
    passTextures().clear();
    s.inPass = true;
    s.records.clear();
    s.matrix = GuiMatrix{};
    s.nextName.clear();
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
        if (e.kind == PointerSample::Kind::Move) continue;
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
    const bool overlay = s.overlay;
    if (s.inPass) endPass();
    s = GuiState{};
    s.overlay = overlay;
    followScreenWidth();
}

void sceneChanged() {
    GuiState& s = gs();
    s.presses.clear();
    s.focused.clear();
    s.focusRequest.clear();
    s.nextName.clear();
    s.caret = std::string::npos;
}

ImDrawData* drawData() {
    if (!host().ctx || !host().drawn) return nullptr;
    ImGui::SetCurrentContext(host().ctx);
    return ImGui::GetDrawData();
}

std::vector<std::pair<int, bool>> bakedFonts() {
    std::vector<std::pair<int, bool>> out;
    for (auto& [k, f] : host().fonts) out.push_back(k);
    return out;
}

int drawnVertexCount() {
    ImDrawData* d = drawData();
    return d ? d->TotalVtxCount : 0;
}

void setDrawScreenOverlay(bool on) {
    gs().overlay = on;
}

bool drawScreenOverlayOn() {
    return gs().overlay;
}

}  // namespace Gui

namespace {

// Lines of a text block, each placed by the horizontal part of the anchor within the block.
void drawTextBlock(Vec2 topLeft, float blockWidth, const std::string& text, int sizePx, bool bold,
                   float alignX, const Color& color) {
    const ImFont* font = fontFor(sizePx, bold);
    if (!font) return;
    const float size = drawSize(sizePx);
    float y = topLeft.y;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const char* b = text.c_str() + start;
        const char* e = text.c_str() + end;
        const float w = font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
        drawList()->AddText(
            font, size,
            ImVec2(std::floor(topLeft.x + (blockWidth - w) * alignX + 0.5f), std::floor(y + 0.5f)),
            rgba(color), b, e);
        y += size;
        start = end + 1;
    }
}

void drawSprite(const ScreenSprite& sp, float h) {
    if (!sp.texture) return;
    const Rect r = sp.screenRect();
    // A negative width or height mirrors the picture.
    const float x0 = r.x, x1 = r.x + r.width, y0 = h - (r.y + r.height), y1 = h - r.y;
    const ImVec2 uv0(x0 <= x1 ? 0.0f : 1.0f, y0 <= y1 ? 0.0f : 1.0f);
    const ImVec2 uv1(x0 <= x1 ? 1.0f : 0.0f, y0 <= y1 ? 1.0f : 0.0f);
    // A tint of 0.5 grey with alpha 0.5 shows the picture as it is.
    const Color c = sp.color;
    drawList()->AddImage(textureId(*sp.texture), ImVec2(std::min(x0, x1), std::min(y0, y1)),
                         ImVec2(std::max(x0, x1), std::max(y0, y1)), uv0, uv1,
                         rgba({c.r * 2, c.g * 2, c.b * 2, c.a * 2}));
}

void drawLabel(const ScreenLabel& l, float h) {
    if (l.text.empty()) return;
    const int sizePx = l.effectiveFontSize();
    const ImFont* font = fontFor(sizePx, l.bold);
    if (!font) return;
    const ImVec2 ts = font->CalcTextSizeA(drawSize(sizePx), FLT_MAX, 0, l.text.c_str(),
                                          l.text.c_str() + l.text.size());
    const Vec2 p = l.screenPosition() + l.pixelOffset;
    const Vec2 topLeft{p.x - ts.x * anchorX(l.anchor), (h - p.y) - ts.y * anchorYFromTop(l.anchor)};
    drawTextBlock(topLeft, ts.x, l.text, sizePx, l.bold, alignmentX(l.alignment), l.color);
}

// Draws an element's picture and text in its own unturned rectangle, then maps the vertices onto
// its on-screen corners (so turned elements come out turned).
void drawElement(const UIElement& e, float h) {
    const auto c = e.worldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vec2 bl{c[0].x, h - c[0].y}, tl{c[1].x, h - c[1].y}, tr{c[2].x, h - c[2].y};
    const float w = e.size.x, hh = e.size.y;
    if (w == 0 || hh == 0) return;
    const GuiMatrix m{
        (tr.x - tl.x) / w, (tr.y - tl.y) / w, (bl.x - tl.x) / hh, (bl.y - tl.y) / hh, tl.x, tl.y};
    const int v0 = drawList()->VtxBuffer.Size;
    const Rect local{0, 0, w, hh};
    if (auto* img = e.object().getComponent<UIImage>(); img && img->isActiveAndEnabled()) {
        if (img->texture)
            drawImage(local, *img->texture, img->color);
        else
            fillRect(local, img->color, 0);
    }
    if (auto* t = e.object().getComponent<UIText>();
        t && t->isActiveAndEnabled() && !t->text.empty()) {
        GuiStyle st;
        st.fontSize = t->fontSize;
        st.bold = t->bold;
        st.alignment = t->alignment;
        st.textColor = t->color;
        st.wordWrap = true;
        drawText(local, local, t->text, st, Color{1, 1, 1, 1});
    }
    transformSince(v0, m);
}

void drawCanvasTree(const Object& o, float h) {
    if (!o.activeInHierarchy()) return;
    if (auto* e = o.getComponent<UIElement>(); e && e->isActiveAndEnabled()) drawElement(*e, h);
    for (const Object* child : o.children()) drawCanvasTree(*child, h);
}

}  // namespace

namespace Gui {

void drawScreenOverlay(const Scene& scene, bool spritesAndLabels) {
    if (!gs().inPass) return;
    const float h = static_cast<float>(Input::screenHeight());
    struct Item {
        float depth;
        const ScreenSprite* sprite;
        const ScreenLabel* label;
    };
    std::vector<Item> items;
    std::vector<const Canvas*> canvases;
    for (const auto& o : scene.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* sp = dynamic_cast<const ScreenSprite*>(c.get())) {
                if (spritesAndLabels) items.push_back({sp->depth(), sp, nullptr});
            } else if (auto* l = dynamic_cast<const ScreenLabel*>(c.get())) {
                if (spritesAndLabels) items.push_back({l->depth(), nullptr, l});
            } else if (auto* cv = dynamic_cast<const Canvas*>(c.get()))
                canvases.push_back(cv);
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
    for (const Item& it : items) {
        if (it.sprite)
            drawSprite(*it.sprite, h);
        else
            drawLabel(*it.label, h);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* cv : canvases) drawCanvasTree(cv->object(), h);
}
}  // namespace Gui

namespace {

struct Sampler {
    const unsigned char* px = nullptr;
    int w = 0, h = 0;
    // Nearest texel, RGBA 0..1.
    void sample(float u, float v, float out[4]) const {
        if (!px || w <= 0 || h <= 0) {
            out[0] = out[1] = out[2] = out[3] = 1;
            return;
        }
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
        const unsigned char* p =
            px + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(p[i]) / 255.0f;
    }
};

Sampler samplerFor(ImTextureID id) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (id == atlas->TexID)
        return {reinterpret_cast<const unsigned char*>(atlas->TexPixelsRGBA32), atlas->TexWidth,
                atlas->TexHeight};
    for (const Texture* t : passTextures())
        if (const_cast<Texture*>(t) == id && !t->pixels.empty())
            return {t->pixels.data(), t->width, t->height};
    return {};
}

}  // namespace

namespace Gui {

std::vector<uint8_t> rasterize(int width, int height, const Color& bg) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<float> img(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < img.size(); i += 4) {
        img[i] = bg.r;
        img[i + 1] = bg.g;
        img[i + 2] = bg.b;
        img[i + 3] = bg.a;
    }
    if (ImDrawData* dd = drawData()) {
        for (int n = 0; n < dd->CmdListsCount; ++n) {
            const ImDrawList* list = dd->CmdLists[n];
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback) continue;
                const Sampler tex = samplerFor(cmd.GetTexID());
                const int cx0 = std::max(0, static_cast<int>(cmd.ClipRect.x)),
                          cy0 = std::max(0, static_cast<int>(cmd.ClipRect.y));
                const int cx1 = std::min(width, static_cast<int>(std::ceil(cmd.ClipRect.z)));
                const int cy1 = std::min(height, static_cast<int>(std::ceil(cmd.ClipRect.w)));
                for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3) {
                    const ImDrawVert* v[3];
                    for (int k = 0; k < 3; ++k)
                        v[k] = &list->VtxBuffer[static_cast<int>(
                            cmd.VtxOffset +
                            list->IdxBuffer[static_cast<int>(cmd.IdxOffset + e) + k])];
                    const float area = (v[1]->pos.x - v[0]->pos.x) * (v[2]->pos.y - v[0]->pos.y) -
                                       (v[2]->pos.x - v[0]->pos.x) * (v[1]->pos.y - v[0]->pos.y);
                    if (std::fabs(area) < 1e-12f) continue;
                    const int x0 = std::max(cx0, static_cast<int>(std::floor(std::min(
                                                     {v[0]->pos.x, v[1]->pos.x, v[2]->pos.x}))));
                    const int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max(
                                                     {v[0]->pos.x, v[1]->pos.x, v[2]->pos.x}))));
                    const int y0 = std::max(cy0, static_cast<int>(std::floor(std::min(
                                                     {v[0]->pos.y, v[1]->pos.y, v[2]->pos.y}))));
                    const int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max(
                                                     {v[0]->pos.y, v[1]->pos.y, v[2]->pos.y}))));
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x) {
                            // Pixel centre in barycentric coordinates.
                            const float px = static_cast<float>(x) + 0.5f,
                                        py = static_cast<float>(y) + 0.5f;
                            float w[3];
                            for (int k = 0; k < 3; ++k) {
                                const ImDrawVert* a = v[(k + 1) % 3];
                                const ImDrawVert* b = v[(k + 2) % 3];
                                w[k] = ((b->pos.x - a->pos.x) * (py - a->pos.y) -
                                        (px - a->pos.x) * (b->pos.y - a->pos.y)) /
                                       area;
                            }
                            if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
                            float col[4] = {0, 0, 0, 0}, texel[4];
                            float u = 0, vv = 0;
                            for (int k = 0; k < 3; ++k) {
                                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v[k]->col);
                                col[0] += w[k] * c.x;
                                col[1] += w[k] * c.y;
                                col[2] += w[k] * c.z;
                                col[3] += w[k] * c.w;
                                u += w[k] * v[k]->uv.x;
                                vv += w[k] * v[k]->uv.y;
                            }
                            tex.sample(u, vv, texel);
                            for (int k = 0; k < 4; ++k) col[k] *= texel[k];
                            float* d = &img[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                                             static_cast<size_t>(x)) *
                                            4];
                            for (int k = 0; k < 3; ++k)
                                d[k] = col[k] * col[3] + d[k] * (1 - col[3]);
                            d[3] = col[3] + d[3] * (1 - col[3]);
                        }
                }
            }
        }
    }
    std::vector<uint8_t> out(img.size());
    for (size_t i = 0; i < img.size(); ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(img[i], 0.0f, 1.0f) * 255.0f));
    return out;
}

bool writeSnapshot(const std::string& pngFile, const Color& background) {
    const int w = Input::screenWidth(), h = Input::screenHeight();
    const auto px = rasterize(w, h, background);
    return stbi_write_png(pngFile.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

}  // namespace Gui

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
        if (!r.texture.empty() || r.kind == "imageButton" || r.kind == "texture")
            e["texture"] = r.texture.empty() ? Json(nullptr) : Json(r.texture);
        if (r.rotation != 0) e["rotation"] = r.rotation;
        if (r.kind == "button" || r.kind == "imageButton") e["result"] = r.clicked;
        if (r.kind == "textField") {
            e["result"] = r.text;
            e["focused"] = r.focused;
        }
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
