/*
 * Appends filled and outlined rectangles, text and textured quads to one shared ImGui background
 * draw list, in plain GUI coordinates. To draw under a rotation, a caller notes the vertex count
 * first and afterwards has transformSince move every vertex added past it. Text takes its font and
 * height from the host's baked atlas. Pictures go in by texture id, and without a renderer the
 * textures behind those ids are also gathered in a shared list.
 */
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/ui/GuiInternal.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TextAnchor.h"

// Drawing on the GUI pass's draw list: rectangles, texts and pictures, in GUI coordinates.

namespace pf::gui_internal {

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
Rect drawText(const Rect& r, const Rect& clip, const std::string& text, const GuiStyle& st,
              const Color& tint) {
    if (text.empty() || !host().ctx) return {};
    // The height is kept apart from the font because fontFor may return another baked size, whose
    // glyphs ImGui then scales to this height.
    const float size = drawSize(styleSize(st));
    const ImFont* font = fontFor(styleSize(st), st.bold);
    if (!font) return {};
    // ImGui takes a wrap width of 0 as no wrapping, so the minimum of 1 keeps a zero-width
    // rectangle from switching it off.
    const float wrap = st.wordWrap ? std::max(1.0f, r.width) : 0.0f;
    const ImVec2 ts =
        font->CalcTextSizeA(size, FLT_MAX, wrap, text.c_str(), text.c_str() + text.size());
    // With a factor of 0.5, a text 40 wide in a rectangle 100 wide starts 30 in; one 140 wide
    // starts at -20 and is cut at the clip.
    const float x = r.x + (r.width - ts.x) * anchorX(st.alignment);
    const float y = r.y + (r.height - ts.y) * anchorYFromTop(st.alignment);
    // AddText trims the glyph quads to this rectangle on the CPU, so a later transformSince turns
    // the clipped result along with the text.
    const ImVec4 c(clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
    drawList()->AddText(font, size, ImVec2(std::floor(x + 0.5f), std::floor(y + 0.5f)),
                        rgba(mul(st.textColor, tint)), text.c_str(), text.c_str() + text.size(),
                        wrap, &c);
    return {x, y, ts.x, ts.y};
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
    // The size stops at zero while the corner still moves by the full p: a width of 10 with p = 8
    // gives width 0 at x + 8.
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
    // Each texture is listed once however often it is drawn. The list holds plain pointers and
    // keeps no texture alive.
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
    // The smaller ratio wins: a 200x100 picture in a 100x100 rectangle gets s = 0.5, so it is
    // drawn 100x50, 25 below the top.
    const float s =
        std::min(r.width / static_cast<float>(t.width), r.height / static_cast<float>(t.height));
    const float w = static_cast<float>(t.width) * s, h = static_cast<float>(t.height) * s;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace pf::gui_internal
