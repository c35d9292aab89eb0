#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GuiInternal.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenLayer.h"
#include "platform/ui/ScreenSprite.h"

// The screen overlay painter: the scene's screen sprites, labels and canvases go onto the GUI
// pass's draw list, under the controls. That one list is the whole 2D picture: the window draws it
// through its GL back end, headless runs rasterise it.

namespace pf {

using namespace gui_internal;

namespace {

// Lines of a text block, each placed by the horizontal part of the anchor within the block. A
// label's size is the height of its glyphs from ascender to descender, in pixels.
void drawTextBlock(Vec2 topLeft, float blockWidth, const std::string& text, int sizePx, bool bold,
                   float alignX, const Color& color) {
    const ImFont* font = fontForHeight(sizePx, bold);
    if (!font) return;
    const float size = static_cast<float>(sizePx);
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
    const ImFont* font = fontForHeight(sizePx, l.bold);
    if (!font) return;
    const ImVec2 ts = font->CalcTextSizeA(static_cast<float>(sizePx), FLT_MAX, 0, l.text.c_str(),
                                          l.text.c_str() + l.text.size());
    const Vec2 p = l.screenPosition() + l.pixelOffset;
    // The block's corner on whole pixels, so that a label does not shimmer as it moves.
    const Vec2 topLeft{std::round(p.x - ts.x * anchorX(l.anchor)),
                       std::round((h - p.y) - ts.y * anchorYFromTop(l.anchor))};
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
    if (!o.active()) return;
    if (auto* e = o.getComponent<UIElement>(); e && e->isActiveAndEnabled()) drawElement(*e, h);
    for (const Object* child : o.children()) drawCanvasTree(*child, h);
}

}  // namespace

namespace Gui {

void drawScreenOverlay(Scene& scene) {
    if (!gs().inPass) return;
    auto* layer = scene.system<ScreenLayer>();
    if (!layer || layer->empty()) return;
    const float h = static_cast<float>(Input::screenHeight());
    for (const ScreenLayer::Item& it : layer->itemsByDepth()) {
        if (it.sprite)
            drawSprite(*it.sprite, h);
        else
            drawLabel(*it.label, h);
    }
    for (const Canvas* cv : layer->canvasesInOrder()) drawCanvasTree(cv->object(), h);
}

}  // namespace Gui

}  // namespace pf
