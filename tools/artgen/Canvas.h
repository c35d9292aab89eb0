#pragma once
// The art tool's raster canvas: straight-alpha pictures, shapes as signed distances (negative
// inside) drawn with one pixel of smoothing, the house palette and outlined shapes, and text
// drawn with a TrueType font.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <stb_truetype.h>

namespace artgen {

namespace fs = std::filesystem;

constexpr float kPi = 3.14159265f;

struct Rgba {
    float r, g, b, a;
};

constexpr Rgba rgb(int hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}

// One look throughout: a dark outline, warm orange for actions, white symbols.
inline constexpr Rgba kOutline = rgb(0x1d2433);
inline constexpr Rgba kWhite = rgb(0xffffff);
inline constexpr Rgba kOrange = rgb(0xf28c28);
inline constexpr Rgba kGreen = rgb(0x3fae49);
inline constexpr Rgba kRed = rgb(0xd9372b);
inline constexpr Rgba kBlue = rgb(0x2f7bd9);
inline constexpr Rgba kGrey = rgb(0x8a93a3);
inline constexpr Rgba kGold = rgb(0xffc83d);

using Sdf = std::function<float(float, float)>;

struct Canvas {
    int w, h;
    std::vector<Rgba> px;
    Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), Rgba{0, 0, 0, 0}) {}

    /// Lays `c` over the pixel with `cover` (0..1) of its alpha.
    void blend(int x, int y, Rgba c, float cover);
    // `shade(x, y)` gives the colour at a pixel (gradients); `sdf(x, y)` the distance.
    void fill(const Sdf& sdf, const std::function<Rgba(float, float)>& shade);
    void fill(const Sdf& sdf, Rgba c);
    /// Writes an 8-bit RGBA PNG.
    bool save(const fs::path& file) const;
};

Sdf circle(float cx, float cy, float r);
Sdf ring(float cx, float cy, float r, float width);
Sdf roundRect(float x0, float y0, float x1, float y1, float radius);
Sdf segment(float ax, float ay, float bx, float by, float width);
// A convex polygon, corners in either order.
Sdf polygon(std::vector<std::pair<float, float>> p);
// Five-pointed star of outer radius `r`.
Sdf star(float cx, float cy, float r);
Sdf unite(Sdf a, Sdf b);
Sdf grow(Sdf a, float by);

// Top-lit vertical gradient of a base colour.
std::function<Rgba(float, float)> lit(Rgba c, float y0, float y1);
// A shape with the house outline and a lit fill.
void badge(Canvas& c, const Sdf& shape, Rgba fill, float y0, float y1, float outline = 4);

struct Font {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
    bool ok = false;
    explicit Font(const fs::path& file);
    // Draws UTF-8 `text` centred on (cx, cy), `px` pixels high, with an outline of `outline` px.
    void draw(Canvas& c, const std::string& text, float cx, float cy, float px, Rgba color,
              float outline = 0) const;
};

}  // namespace artgen
