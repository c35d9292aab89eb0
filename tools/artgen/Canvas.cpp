/*
 * Rasterises shapes and text into a float RGBA picture and writes it out as a PNG. The shape
 * builders return distance functions that hold copies of their parameters, so they can be nested
 * and kept; nothing is drawn until Canvas::fill samples one at each pixel centre. Shapes and
 * glyphs both reach the pixels through Canvas::blend, which lays new colour over old, so the order
 * of calls decides what ends up on top. Colours stay unclamped floats until save turns them into
 * bytes.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_image_write.h>

namespace artgen {

void Canvas::blend(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
    Rgba& d = px[static_cast<size_t>(y * w + x)];
    const float a = c.a * std::min(cover, 1.0f);
    // Source-over for straight alpha: the weighted colours are divided by the resulting alpha, so
    // paint laid on a fully transparent pixel keeps its own colour instead of darkening towards
    // black. Half-covered opaque white over opaque black gives a = 0.5, out = 1 and grey 0.5.
    const float out = a + d.a * (1 - a);
    // Both layers are fully transparent here, and the divisions below would be by zero.
    if (out <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
}
void Canvas::fill(const Sdf& sdf, const std::function<Rgba(float, float)>& shade) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float d = sdf(fx, fy);
            // The smoothing band is one pixel wide, centred on the edge: d = 0 gives cover 0.5, d
            // = 0.25 gives 0.25, and from d = -0.5 inwards blend caps it at 1. `shade` is called
            // just for pixels that get some cover.
            if (d < 0.5f) blend(x, y, shade(fx, fy), 0.5f - d);
        }
}
void Canvas::fill(const Sdf& sdf, Rgba c) {
    fill(sdf, [c](float, float) { return c; });
}
bool Canvas::save(const fs::path& file) const {
    std::vector<uint8_t> out(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        // The clamp matters because lit can push channels above 1, which would not fit a byte;
        // adding 0.5 rounds to the nearest value.
        out[i * 4 + 0] = static_cast<uint8_t>(std::clamp(px[i].r, 0.0f, 1.0f) * 255 + 0.5f);
        out[i * 4 + 1] = static_cast<uint8_t>(std::clamp(px[i].g, 0.0f, 1.0f) * 255 + 0.5f);
        out[i * 4 + 2] = static_cast<uint8_t>(std::clamp(px[i].b, 0.0f, 1.0f) * 255 + 0.5f);
        out[i * 4 + 3] = static_cast<uint8_t>(std::clamp(px[i].a, 0.0f, 1.0f) * 255 + 0.5f);
    }
    return stbi_write_png(file.string().c_str(), w, h, 4, out.data(), w * 4) != 0;
}

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Sdf ring(float cx, float cy, float r, float width) {
    // The band straddles `r`: radius 20 and width 9 cover 15.5 to 24.5 from the centre.
    return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; };
}
Sdf roundRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // Half sizes of the box shrunk by the radius; taking the radius off the distance at the
        // end grows it back with rounded corners.
        const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
Sdf segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // Position of the nearest point along the segment; clamping it to the ends gives round
        // caps. The two ends must differ, as the squared length is the divisor.
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * t, py - dy * t) - width / 2;
    };
}
// A convex polygon, corners in either order: the largest distance to an edge's line, each
// edge's normal turned away from the centre.
Sdf polygon(std::vector<std::pair<float, float>> p) {
    float mx = 0, my = 0;
    for (auto [x, y] : p) mx += x / p.size(), my += y / p.size();
    struct Edge {
        float ax, ay, nx, ny;
    };
    std::vector<Edge> edges;
    for (size_t i = 0; i < p.size(); ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % p.size()];
        const float len = std::hypot(bx - ax, by - ay);
        float nx = (by - ay) / len, ny = -(bx - ax) / len;
        // The mean of the corners lies inside a convex shape, so a normal pointing towards it is
        // flipped; this makes the winding irrelevant. Past a corner the result is less than the
        // true distance, so grow keeps polygon corners sharp.
        if ((mx - ax) * nx + (my - ay) * ny > 0) nx = -nx, ny = -ny;
        edges.push_back({ax, ay, nx, ny});
    }
    return [edges](float x, float y) {
        float d = -1e9f;
        for (const Edge& e : edges) d = std::max(d, (x - e.ax) * e.nx + (y - e.ay) * e.ny);
        return d;
    };
}
Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf grow(Sdf a, float by) {
    return [=](float x, float y) { return a(x, y) - by; };
}
Sdf star(float cx, float cy, float r) {
    // Five-pointed star as the union of five triangles around a pentagon.
    std::vector<std::pair<float, float>> outer, inner;
    for (int i = 0; i < 5; ++i) {
        // y runs downwards, so -90 degrees puts the first tip at the top; each inner corner
        // follows its tip by 36 degrees.
        const float a = -kPi / 2 + i * 2 * kPi / 5, b = a + kPi / 5;
        outer.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        inner.push_back({cx + r * 0.45f * std::cos(b), cy + r * 0.45f * std::sin(b)});
    }
    Sdf s = polygon(inner);
    // Tip i stands between inner corners i - 1 and i; (i + 4) % 5 is i - 1 wrapped round, so tip 0
    // uses corners 0 and 4.
    for (int i = 0; i < 5; ++i)
        s = unite(s, polygon({outer[static_cast<size_t>(i)], inner[static_cast<size_t>(i)],
                              inner[static_cast<size_t>((i + 4) % 5)]}));
    return s;
}

// Top-lit vertical gradient of a base colour.
std::function<Rgba(float, float)> lit(Rgba c, float y0, float y1) {
    return [=](float, float y) {
        // The divisor is at least 1, so equal y0 and y1 do not divide by zero. Brightness runs
        // from 1.18 at y0 to 0.82 at y1.
        const float t = std::clamp((y - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f);
        const float k = 1.18f - 0.36f * t;
        return Rgba{c.r * k, c.g * k, c.b * k, c.a};
    };
}

// A shape with the house outline and a lit fill.
void badge(Canvas& c, const Sdf& shape, Rgba fill, float y0, float y1, float outline) {
    // The grown shape goes first; the fill then covers its middle and leaves a rim `outline` wide.
    c.fill(grow(shape, outline), kOutline);
    c.fill(shape, lit(fill, y0, y1));
}

Font::Font(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An unreadable file leaves `data` empty, which must be tested before the parser reads it.
    // `info` points into `data` rather than copying it, so the buffer must stay in place unchanged
    // while the font is used.
    ok = !data.empty() &&
         stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
}

void Font::draw(Canvas& c, const std::string& text, float cx, float cy, float px, Rgba color,
                float outline) const {
    if (!ok) return;
    const float scale = stbtt_ScaleForPixelHeight(&info, px);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<int> cps;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, each adding six bits. "ü" is C3
        // BC: extra = 1, C3 & 1F = 3, then (3 << 6) | 3C = 252. The bound in the loop stops a
        // cut-off sequence from reading past the end.
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        int cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        cps.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    float width = 0;
    for (int ch : cps) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
        width += adv * scale;
    }
    // Coverage picture of the text, then stamped (outline first).
    const int tw = static_cast<int>(width) + 4, th = static_cast<int>(px) + 4;
    std::vector<uint8_t> cover(static_cast<size_t>(tw * th), 0);
    float pen = 2;
    // `descent` is negative, so ascent - descent is the full line height. With ascent 1500,
    // descent -500 and px 40, the baseline lies 30 below the 2-pixel margin.
    const float baseline = 2 + (ascent * scale) * px / ((ascent - descent) * scale);
    for (int ch : cps) {
        int adv, lsb, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&info, ch, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&info, ch, scale, scale, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box: nothing to render, but the pen still advances.
        if (gw > 0 && gh > 0) {
            std::vector<uint8_t> g(static_cast<size_t>(gw * gh));
            stbtt_MakeCodepointBitmap(&info, g.data(), gw, gh, gw, scale, scale, ch);
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    const int X = static_cast<int>(pen) + x0 + x,
                              Y = static_cast<int>(baseline) + y0 + y;
                    // Glyphs may reach outside their advance, hence the clipping; taking the
                    // maximum keeps an overlapping neighbour's box from erasing ink.
                    if (X >= 0 && Y >= 0 && X < tw && Y < th)
                        cover[static_cast<size_t>(Y * tw + X)] =
                            std::max(cover[static_cast<size_t>(Y * tw + X)],
                                     g[static_cast<size_t>(y * gw + x)]);
                }
        }
        pen += adv * scale;
    }
    const int ox = static_cast<int>(cx - tw / 2.0f), oy = static_cast<int>(cy - th / 2.0f);
    auto stamp = [&](int dx, int dy, Rgba col) {
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                if (uint8_t v = cover[static_cast<size_t>(y * tw + x)])
                    c.blend(ox + x + dx, oy + y + dy, col, v / 255.0f);
    };
    // The outline is the text stamped at each whole-pixel offset within a disc, its radius rounded
    // up: 2.5 becomes 3. It must precede the final stamp, which would otherwise be buried.
    if (outline > 0) {
        const int o = static_cast<int>(std::ceil(outline));
        for (int dy = -o; dy <= o; ++dy)
            for (int dx = -o; dx <= o; ++dx)
                if (dx * dx + dy * dy <= o * o) stamp(dx, dy, kOutline);
    }
    stamp(0, 0, color);
}

}  // namespace artgen
