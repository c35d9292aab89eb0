/*
 * Draws the last finished pass's Dear ImGui draw data on the CPU. rasterize() fills a float image
 * with the background, then walks the command lists in order and blends each triangle's covered
 * pixels over what is already there, so later commands end up on top. Each command gets a Sampler
 * from samplerFor(), which borrows the pixels of the font atlas or of a picture listed for the
 * pass. The textures drawn must therefore still be alive when it runs. writeSnapshot() does the
 * same at the screen size and stores the result.
 */
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

#include "platform/input/Input.h"
#include "platform/ui/GuiInternal.h"
#include "platform/ui/GuiPass.h"

// A software rasteriser for the GUI pass's draw list: the pictures of headless runs and tests.

namespace pf {

using namespace gui_internal;

namespace {

// A borrowed view of one texture's bytes: it owns nothing and is valid only while the atlas or the
// texture keeps its pixels.
struct Sampler {
    const unsigned char* px = nullptr;
    int w = 0, h = 0;
    bool coverage = false;  // one byte a texel (the font atlas): white with that alpha
    // Nearest texel, RGBA 0..1.
    void sample(float u, float v, float out[4]) const {
        // White leaves the vertex colour unchanged when multiplied, so a picture without pixels
        // shows as its tint.
        if (!px || w <= 0 || h <= 0) {
            out[0] = out[1] = out[2] = out[3] = 1;
            return;
        }
        // The clamp keeps the far edge inside: with w = 4, u = 0.6 reads column 2, and u = 1.0
        // gives 4, which is brought back to 3.
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        if (coverage) {
            out[0] = out[1] = out[2] = 1;
            out[3] = static_cast<float>(px[at]) / 255.0f;
            return;
        }
        const unsigned char* p = px + at * 4;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(p[i]) / 255.0f;
    }
};

// Needs a current ImGui context, since the atlas is taken from its IO.
Sampler samplerFor(ImTextureID id) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (id == atlas->TexID)
        return {atlas->TexPixelsAlpha8, atlas->TexWidth, atlas->TexHeight, true};
    // A picture is recognised by its own address, which is its id only while no renderer has given
    // it another; any other id falls through to the plain white sampler.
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
    // Floats keep the layers' blending free of rounding until the final conversion to bytes.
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
                // The clip rectangle is widened to whole pixels and cut to the image: 10.4 to 20.2
                // covers columns 10 to 20. The cut also keeps the writes below inside the image.
                const int cx0 = std::max(0, static_cast<int>(cmd.ClipRect.x)),
                          cy0 = std::max(0, static_cast<int>(cmd.ClipRect.y));
                const int cx1 = std::min(width, static_cast<int>(std::ceil(cmd.ClipRect.z)));
                const int cy1 = std::min(height, static_cast<int>(std::ceil(cmd.ClipRect.w)));
                for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3) {
                    const ImDrawVert* v[3];
                    // Indices count from the command's own vertex offset, not from the start of
                    // the list's vertex buffer.
                    for (int k = 0; k < 3; ++k)
                        v[k] = &list->VtxBuffer[static_cast<int>(
                            cmd.VtxOffset +
                            list->IdxBuffer[static_cast<int>(cmd.IdxOffset + e) + k])];
                    // Twice the signed area. Its sign follows the winding, and dividing the edge
                    // values by it makes the weights positive inside for either winding.
                    const float area = (v[1]->pos.x - v[0]->pos.x) * (v[2]->pos.y - v[0]->pos.y) -
                                       (v[2]->pos.x - v[0]->pos.x) * (v[1]->pos.y - v[0]->pos.y);
                    // A triangle without area covers nothing, and dividing by its area would give
                    // useless weights.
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
                            // Each weight comes from the edge opposite its vertex, and the three
                            // add up to 1. For (0,0), (4,0), (0,4) the area value is 16, and pixel
                            // (0,0) with its centre at (0.5, 0.5) gets 0.75, 0.125 and 0.125.
                            float w[3];
                            for (int k = 0; k < 3; ++k) {
                                const ImDrawVert* a = v[(k + 1) % 3];
                                const ImDrawVert* b = v[(k + 2) % 3];
                                w[k] = ((b->pos.x - a->pos.x) * (py - a->pos.y) -
                                        (px - a->pos.x) * (b->pos.y - a->pos.y)) /
                                       area;
                            }
                            // A centre exactly on an edge counts as inside.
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
                            // Source-over with straight alpha: red at alpha 0.5 over opaque blue
                            // gives (0.5, 0, 0.5). The alpha line below is not multiplied by
                            // itself, so an opaque background stays opaque.
                            for (int k = 0; k < 3; ++k)
                                d[k] = col[k] * col[3] + d[k] * (1 - col[3]);
                            d[3] = col[3] + d[3] * (1 - col[3]);
                        }
                }
            }
        }
    }
    std::vector<uint8_t> out(img.size());
    // Background colours outside 0..1 are limited only here; 0.5 becomes 127.5 and rounds to 128.
    for (size_t i = 0; i < img.size(); ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(img[i], 0.0f, 1.0f) * 255.0f));
    return out;
}

bool writeSnapshot(const std::string& pngFile, const Color& background) {
    const int w = Input::screenWidth(), h = Input::screenHeight();
    const auto px = rasterize(w, h, background);
    // The rows are tightly packed, hence a stride of four bytes a pixel; the writer returns 0 when
    // the file cannot be opened.
    return stbi_write_png(pngFile.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

}  // namespace Gui

}  // namespace pf
