// The picture recipes: rounded shapes, a dark outline, flat colours with a soft top highlight.

#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

namespace artgen {

namespace {

void stars(const fs::path& dir, const Font&) {
    for (int n = 0; n <= 3; ++n) {
        Canvas c(384, 128);
        for (int i = 0; i < 3; ++i) {
            const Sdf s = star(64 + i * 128.0f, 68, 54);
            badge(c, s, i < n ? kGold : rgb(0x59606e), 14, 122, 5);
        }
        c.save(dir / ("Stars_" + std::to_string(n) + ".png"));
    }
}

void levelButtons(const fs::path& dir, const Font& bold) {
    for (int n = 1; n <= 30; ++n) {
        Canvas c(128, 128);
        badge(c, roundRect(8, 8, 120, 120, 22), kOrange, 8, 120, 5);
        c.fill(roundRect(18, 14, 110, 40, 12), Rgba{1, 1, 1, 0.18f});
        // The number fills most of the button so it reads on a phone.
        bold.draw(c, std::to_string(n), 64, 68, n < 10 ? 86 : 72, kWhite, 4);
        c.save(dir / ("BotonLevel" + std::to_string(n) + ".png"));
    }
    Canvas c(128, 128);
    badge(c, roundRect(8, 8, 120, 120, 22), kGrey, 8, 120, 5);
    c.fill(grow(ring(64, 52, 20, 9), 3), kOutline);
    c.fill(ring(64, 52, 20, 9), rgb(0xd7dbe2));
    badge(c, roundRect(34, 56, 94, 104, 8), kGold, 56, 104, 3);
    c.fill(circle(64, 76, 7), kOutline);
    c.fill(roundRect(61, 78, 67, 94, 2), kOutline);
    c.save(dir / "BotonLevelCandado.png");
}

void roundButton(const fs::path& file, Rgba colour, const std::function<void(Canvas&)>& symbol,
                 int size = 128) {
    Canvas c(size, size);
    const float s = size / 128.0f;
    badge(c, circle(64 * s, 64 * s, 56 * s), colour, 8 * s, 120 * s, 5 * s);
    c.fill(roundRect(30 * s, 16 * s, 98 * s, 44 * s, 14 * s), Rgba{1, 1, 1, 0.16f});
    symbol(c);
    c.save(file);
}

void controls(const fs::path& dir, const Font& bold) {
    // Pedals: tall plates with grip ridges; green accelerator, red brake.
    for (auto [name, colour, w] :
         {std::tuple{"pedal_accelerator", kGreen, 96}, std::tuple{"pedal_brake", kRed, 128}}) {
        Canvas c(w, 192);
        badge(c, roundRect(8, 8, w - 8.0f, 184, 18), rgb(0x5a6270), 8, 184, 5);
        for (int i = 0; i < 6; ++i)
            c.fill(roundRect(20, 30 + i * 24.0f, w - 20.0f, 40 + i * 24.0f, 5), colour);
        c.save(dir / (std::string(name) + ".png"));
    }
    // Gear lever: a knob on a gate, arrow up with "D" or down with "R".
    for (auto [name, label, up] :
         {std::tuple{"lever_forward", "D", true}, std::tuple{"lever_reverse", "R", false}}) {
        Canvas c(128, 192);
        badge(c, roundRect(8, 8, 120, 184, 20), rgb(0x3a4150), 8, 184, 5);
        c.fill(roundRect(58, 30, 70, 162, 6), kOutline);
        const float ky = up ? 56 : 136;
        badge(c, circle(64, ky, 30), up ? kGreen : kRed, ky - 30, ky + 30, 4);
        bold.draw(c, label, 64, ky + 2, 40, kWhite, 2);
        const float ay = up ? 152 : 40, dir2 = up ? -1 : 1;
        c.fill(polygon({{44, ay}, {84, ay}, {64, ay + dir2 * 22}}), kWhite);
        c.save(dir / (std::string(name) + ".png"));
    }
    // Steering wheel: rim, three spokes and a hub, transparent around.
    {
        Canvas c(256, 256);
        c.fill(grow(ring(128, 128, 104, 26), 4), kOutline);
        c.fill(ring(128, 128, 104, 26), lit(rgb(0x2b2f38), 10, 246));
        for (float a : {kPi / 2, kPi / 2 + 2 * kPi / 3, kPi / 2 + 4 * kPi / 3}) {
            const float ex = 128 + 100 * std::cos(a), ey = 128 - 100 * std::sin(a);
            c.fill(segment(128, 128, ex, ey, 26), kOutline);
            c.fill(segment(128, 128, ex, ey, 18), rgb(0x4a505c));
        }
        badge(c, circle(128, 128, 30), kOrange, 98, 158, 4);
        c.fill(roundRect(112, 20, 144, 34, 4), kOrange);  // the centre mark on the rim
        c.save(dir / "steering_wheel.png");
    }
    roundButton(dir / "button_pause.png", kBlue, [](Canvas& c) {
        c.fill(roundRect(44, 38, 58, 90, 4), kWhite);
        c.fill(roundRect(70, 38, 84, 90, 4), kWhite);
    });
    roundButton(dir / "button_camera.png", kBlue, [](Canvas& c) {
        c.fill(roundRect(32, 46, 96, 90, 8), kWhite);
        c.fill(roundRect(50, 38, 74, 50, 3), kWhite);
        c.fill(circle(64, 68, 15), kBlue);
        c.fill(circle(64, 68, 9), kWhite);
    });
    for (auto [name, attached] :
         {std::pair{"button_hitch", true}, std::pair{"button_unhitch", false}}) {
        roundButton(dir / (std::string(name) + ".png"), attached ? kGreen : kOrange,
                    [attached = attached](Canvas& c) {
                        c.fill(ring(54, 70, 16, 8), kWhite);  // the hook
                        c.fill(segment(54, 54, 54, 30, 8), kWhite);
                        if (attached)
                            c.fill(ring(80, 70, 16, 8), kWhite);  // the trailer's eye, linked
                        else
                            c.fill(ring(92, 70, 12, 8), kWhite);  // the eye, apart
                    });
    }
}

void panels(const fs::path& dir, const Font& bold) {
    {
        Canvas c(512, 384);
        c.fill(grow(roundRect(12, 12, 500, 372, 28), 6), kOutline);
        c.fill(roundRect(12, 12, 500, 372, 28), lit(rgb(0x2c3646), 12, 372));
        c.fill(roundRect(12, 12, 500, 84, 28), lit(kOrange, 12, 84));
        c.fill(roundRect(12, 60, 500, 84, 0), lit(kOrange, 12, 84));
        c.save(dir / "results_panel.png");
    }
    roundButton(dir / "button_next.png", kGreen, [](Canvas& c) {
        c.fill(polygon({{48, 36}, {48, 92}, {92, 64}}), kWhite);
    });
    roundButton(dir / "button_retry.png", kOrange, [](Canvas& c) {
        c.fill(ring(64, 66, 24, 10), kWhite);
        c.fill(polygon({{64, 24}, {64, 58}, {90, 40}}), kOrange);
        c.fill(polygon({{60, 28}, {60, 54}, {80, 41}}), kWhite);
    });
    roundButton(dir / "button_menu.png", kBlue, [](Canvas& c) {
        for (int i = 0; i < 3; ++i)
            c.fill(roundRect(38, 40 + i * 18.0f, 90, 50 + i * 18.0f, 4), kWhite);
    });
    roundButton(dir / "button_close.png", kRed, [](Canvas& c) {
        c.fill(segment(44, 44, 84, 84, 12), kWhite);
        c.fill(segment(84, 44, 44, 84, 12), kWhite);
    });
    // Language buttons: a flag-like plate with the language's own name under it.
    {
        Canvas c(256, 128);
        badge(c, roundRect(6, 6, 250, 122, 16), rgb(0x1f3f8f), 6, 122, 4);
        c.fill(segment(10, 10, 246, 118, 16), kWhite);
        c.fill(segment(246, 10, 10, 118, 16), kWhite);
        c.fill(roundRect(110, 6, 146, 122, 0), kWhite);
        c.fill(roundRect(6, 50, 250, 78, 0), kWhite);
        c.fill(roundRect(118, 6, 138, 122, 0), kRed);
        c.fill(roundRect(6, 56, 250, 72, 0), kRed);
        bold.draw(c, "English", 128, 100, 34, kWhite, 3);
        c.save(dir / "lang_english.png");
    }
    {
        Canvas c(256, 128);
        badge(c, roundRect(6, 6, 250, 122, 16), rgb(0xe30a17), 6, 122, 4);
        c.fill(circle(100, 56, 30), kWhite);
        c.fill(circle(110, 56, 24), rgb(0xe30a17));
        c.fill(star(150, 56, 16), kWhite);
        bold.draw(c, "Türkçe", 128, 104, 30, kWhite, 3);
        c.save(dir / "lang_turkish.png");
    }
    // Promotion pictures: a truck on a road under a headline.
    for (int n = 1; n <= 2; ++n) {
        Canvas c(512, 256);
        const Rgba top = n == 1 ? rgb(0x4aa3e8) : rgb(0xf0a040);
        c.fill(roundRect(0, 0, 512, 256, 20), lit(top, 0, 256));
        c.fill(roundRect(0, 180, 512, 256, 0), rgb(0x3b3f47));
        for (int i = 0; i < 6; ++i)
            c.fill(roundRect(20 + i * 90.0f, 214, 70 + i * 90.0f, 222, 3), kWhite);
        badge(c, roundRect(150, 110, 330, 176, 8), n == 1 ? kRed : kBlue, 110, 176, 4);
        badge(c, roundRect(330, 124, 392, 176, 10), kOrange, 124, 176, 4);
        c.fill(roundRect(348, 132, 382, 152, 4), rgb(0xbfe3ff));
        for (float x : {190.0f, 290.0f, 366.0f})
            badge(c, circle(x, 180, 18), rgb(0x22252b), 162, 198, 3);
        bold.draw(c, n == 1 ? "TRUCK GAMES" : "NEW: CARGO", 256, 52, 54, kWhite, 4);
        c.save(dir / ("promo_" + std::to_string(n) + ".png"));
    }
    // Social and promotion icons.
    roundButton(dir / "icon_facebook.png", rgb(0x1877f2),
                [&](Canvas& c) { bold.draw(c, "f", 66, 70, 84, kWhite); });
    roundButton(dir / "icon_store.png", kGreen, [](Canvas& c) {
        c.fill(polygon({{46, 34}, {46, 94}, {96, 64}}), kWhite);
    });
    roundButton(dir / "icon_more.png", kOrange, [](Canvas& c) {
        for (int i = 0; i < 3; ++i) c.fill(circle(40 + i * 24.0f, 64, 9), kWhite);
    });
    roundButton(dir / "icon_privacy.png", kGrey, [](Canvas& c) {
        c.fill(polygon({{64, 30}, {94, 42}, {90, 76}, {64, 98}, {38, 76}, {34, 42}}), kWhite);
        c.fill(segment(50, 64, 60, 76, 8), kGreen);
        c.fill(segment(60, 76, 80, 50, 8), kGreen);
    });
    roundButton(dir / "icon_share.png", kBlue, [](Canvas& c) {
        c.fill(segment(44, 64, 84, 42, 6), kWhite);
        c.fill(segment(44, 64, 84, 86, 6), kWhite);
        for (auto [x, y] : {std::pair{44.0f, 64.0f}, {84.0f, 42.0f}, {84.0f, 86.0f}})
            c.fill(circle(x, y, 11), kWhite);
    });
    // The video advertisement: a frame of film, its sprocket holes along both edges, and a play
    // mark on it.
    roundButton(dir / "icon_video.png", kRed, [](Canvas& c) {
        c.fill(roundRect(30, 36, 98, 92, 6), kWhite);
        for (int i = 0; i < 4; ++i) {
            const float x = 40 + i * 16.0f;
            c.fill(roundRect(x - 4, 40, x + 4, 47, 2), kRed);
            c.fill(roundRect(x - 4, 81, x + 4, 88, 2), kRed);
        }
        c.fill(polygon({{56, 53}, {56, 75}, {76, 64}}), kRed);
    });
}

// Value noise that tiles over `period` cells.
float tileNoise(float x, float y, int period, uint32_t seed) {
    auto hash = [&](int ix, int iy) {
        ix = ((ix % period) + period) % period;
        iy = ((iy % period) + period) % period;
        uint32_t h = static_cast<uint32_t>(ix) * 374761393u +
                     static_cast<uint32_t>(iy) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1),
                d = hash(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fbm(float u, float v, uint32_t seed) {
    float sum = 0, amp = 0.5f;
    for (int o = 0, p = 8; o < 4; ++o, p *= 2, amp *= 0.5f)
        sum += amp * tileNoise(u * p, v * p, p, seed + o);
    return sum;
}

void world(const fs::path& dir) {
    const int S = 256;
    {
        Canvas c(S, S);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const float n = fbm(x / float(S), y / float(S), 1);
                c.px[static_cast<size_t>(y * S + x)] = {0.26f + 0.16f * n, 0.44f + 0.2f * n,
                                                        0.2f + 0.08f * n, 1};
            }
        c.save(dir / "ground.png");
    }
    {
        // Asphalt along v: white edge lines and a dashed yellow centre line; tiles along v.
        Canvas c(S, S);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const float n = fbm(x / float(S), y / float(S), 7);
                const float g = 0.22f + 0.1f * n;
                c.px[static_cast<size_t>(y * S + x)] = {g, g, g * 1.05f, 1};
            }
        c.fill(roundRect(10, -4, 18, S + 4.0f, 0), rgb(0xeeeeee));
        c.fill(roundRect(S - 18.0f, -4, S - 10.0f, S + 4.0f, 0), rgb(0xeeeeee));
        c.fill(roundRect(S / 2 - 4.0f, 32, S / 2 + 4.0f, 160, 2), rgb(0xf2c230));
        c.save(dir / "road.png");
    }
    // The levels' surfaces, 128 px a tile to keep the download small. On a box's top face u runs
    // along the box's z and v along its x, so a road's markings run along the picture's x.
    auto noisy = [](Canvas& c, uint32_t seed, Rgba base, float amount) {
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const float n = fbm(x / float(c.w), y / float(c.h), seed) - 0.5f;
                const float grit = tileNoise(x * 0.5f, y * 0.5f, c.w / 2, seed + 9) - 0.5f;
                const float k = 1 + amount * n + amount * 0.5f * grit;
                c.px[static_cast<size_t>(y * c.w + x)] = {base.r * k, base.g * k, base.b * k, 1};
            }
    };
    const int T = 128;
    {
        // A two-way road, one tile as long as the road is wide: a light kerb band at each edge,
        // white edge lines inside it and a dashed white centre line (a 40 % dash).
        Canvas c(T, T);
        noisy(c, 21, rgb(0x3a3c40), 0.35f);
        c.fill(roundRect(-4, 0, T + 4.0f, 3, 0), rgb(0xb8b4aa));
        c.fill(roundRect(-4, T - 3.0f, T + 4.0f, T, 0), rgb(0xb8b4aa));
        c.fill(roundRect(-4, 3, T + 4.0f, 4.2f, 0), Rgba{0, 0, 0, 0.35f});
        c.fill(roundRect(-4, T - 4.2f, T + 4.0f, T - 3.0f, 0), Rgba{0, 0, 0, 0.35f});
        c.fill(roundRect(-4, 6, T + 4.0f, 8.5f, 0), Rgba{0.93f, 0.93f, 0.9f, 0.9f});
        c.fill(roundRect(-4, T - 8.5f, T + 4.0f, T - 6.0f, 0), Rgba{0.93f, 0.93f, 0.9f, 0.9f});
        c.fill(roundRect(0, T / 2 - 1.3f, T * 0.4f, T / 2 + 1.3f, 0.5f),
               Rgba{0.93f, 0.93f, 0.9f, 0.9f});
        c.save(dir / "asphalt_road.png");
        // The same road for boxes laid along x: its markings along v.
        Canvas r(T, T);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                r.px[static_cast<size_t>(y * T + x)] = c.px[static_cast<size_t>(x * T + y)];
        r.save(dir / "asphalt_road_x.png");
    }
    {
        // Asphalt for yards and squares, with darker patches where it was mended.
        Canvas c(T, T);
        noisy(c, 22, rgb(0x3c3e42), 0.4f);
        c.fill(roundRect(20, 70, 58, 96, 3), Rgba{0.1f, 0.1f, 0.12f, 0.18f});
        c.save(dir / "asphalt.png");
    }
    {
        // Concrete slabs: one tile is a 4 m slab, its joints dark lines at the edges.
        Canvas c(T, T);
        noisy(c, 23, rgb(0x9a978f), 0.22f);
        for (float e : {0.0f, static_cast<float>(T)}) {
            c.fill(roundRect(e - 1.2f, -4, e + 1.2f, T + 4.0f, 0), Rgba{0.2f, 0.2f, 0.2f, 0.6f});
            c.fill(roundRect(-4, e - 1.2f, T + 4.0f, e + 1.2f, 0), Rgba{0.2f, 0.2f, 0.2f, 0.6f});
        }
        c.save(dir / "concrete.png");
    }
    {
        // Grass: greens that wander, with lighter and drier spots; a tile covers about 6 m.
        Canvas c(T, T);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const float n = fbm(x / float(T), y / float(T), 31);
                const float dry =
                    std::clamp((fbm(x / float(T), y / float(T), 37) - 0.55f) * 4, 0.0f, 1.0f);
                const float blade = tileNoise(x * 0.5f, y * 0.5f, T / 2, 41) - 0.5f;
                const float k = 0.8f + 0.45f * n + 0.18f * blade;
                const Rgba g{0.3f * k, 0.5f * k, 0.2f * k, 1}, d{0.5f * k, 0.5f * k, 0.26f * k, 1};
                c.px[static_cast<size_t>(y * T + x)] = {
                    g.r + (d.r - g.r) * dry, g.g + (d.g - g.g) * dry, g.b + (d.b - g.b) * dry, 1};
            }
        c.save(dir / "grass.png");
    }
    {
        // The props' palette: flat swatches (8 px cells on the left half) that multi-paint props
        // point their faces at, and a no-entry sign's face on the right half. Drawn the same
        // upside down (rows mirrored, the sign twice), so it reads whichever way a picture's rows
        // are taken.
        Canvas c(64, 64);
        // Concrete, rubber, safety yellow, steel; white, red, dark grey, blue.
        const Rgba swatches[2][4] = {{rgb(0x9c9a94), rgb(0x1c1c1e), rgb(0xf2b817), rgb(0xa9b0b6)},
                                     {rgb(0xf4f4f0), rgb(0xc8201a), rgb(0x3a3d42), rgb(0x1f5fb4)}};
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 4; ++col) {
                const int r = std::min(row, 7 - row);
                const Rgba s = r < 2 ? swatches[r][col] : swatches[0][3];
                c.fill(roundRect(col * 8.0f, row * 8.0f, col * 8 + 8.0f, row * 8 + 8.0f, 0), s);
            }
        c.fill(roundRect(32, 0, 64, 64, 0), swatches[0][3]);
        for (float cy : {16.0f, 48.0f}) {
            c.fill(circle(48, cy, 15.5f), rgb(0xf4f4f0));
            c.fill(circle(48, cy, 14), rgb(0xc8201a));
            c.fill(roundRect(39, cy - 2.6f, 57, cy + 2.6f, 0.5f), rgb(0xf4f4f0));
        }
        c.save(dir / "prop_palette.png");
    }
    {
        // The goal box painted in the bay: a yellow frame round yellow hatching, see-through
        // between the stripes so the ground shows.
        Canvas c(T, T);
        const Rgba paint{1.0f, 0.82f, 0.1f, 0.95f};
        for (int k = -T; k < 2 * T; k += 22) c.fill(segment(k, 0, k + T, T, 7), paint);
        Canvas f(T, T);
        for (size_t i = 0; i < c.px.size(); ++i) {
            const int x = static_cast<int>(i) % T, y = static_cast<int>(i) / T;
            const bool frame = std::min({x, y, T - 1 - x, T - 1 - y}) < 9;
            f.px[i] = frame ? paint : c.px[i];
        }
        f.save(dir / "goal_box.png");
    }
    {
        Canvas c(64, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x) {
                const float edge = std::min(x, 63 - x) / 10.0f;
                const float n = tileNoise(x / 4.0f, y / 4.0f, 16, 3);
                c.px[static_cast<size_t>(y * 64 + x)] = {
                    0.05f, 0.05f, 0.05f, std::clamp(edge, 0.0f, 1.0f) * (0.55f + 0.3f * n)};
            }
        c.save(dir / "skidmark.png");
    }
    {
        Canvas c(16, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 16; ++x) {
                const float t = y / 255.0f;
                c.px[static_cast<size_t>(y * 16 + x)] = {0.36f + 0.39f * t, 0.58f + 0.27f * t,
                                                         0.86f + 0.09f * t, 1};
            }
        c.save(dir / "sky.png");
    }
}

// The menu screens' pictures: language buttons, entry page buttons, page arrows, the loading
// plate, the advert box, the promotion icon and the background.
void menus(const fs::path& dir, const Font& bold) {
    {
        Canvas c(128, 128);
        badge(c, roundRect(6, 6, 122, 122, 18), rgb(0x1f3f8f), 6, 122, 4);
        c.fill(segment(12, 12, 116, 116, 12), kWhite);
        c.fill(segment(116, 12, 12, 116, 12), kWhite);
        c.fill(roundRect(52, 6, 76, 122, 0), kWhite);
        c.fill(roundRect(6, 52, 122, 76, 0), kWhite);
        c.fill(roundRect(57, 6, 71, 122, 0), kRed);
        c.fill(roundRect(6, 57, 122, 71, 0), kRed);
        bold.draw(c, "ENG", 64, 98, 34, kWhite, 3);
        c.save(dir / "DilEng.png");
    }
    {
        Canvas c(128, 128);
        badge(c, roundRect(6, 6, 122, 122, 18), rgb(0xe30a17), 6, 122, 4);
        c.fill(circle(52, 52, 26), kWhite);
        c.fill(circle(61, 52, 21), rgb(0xe30a17));
        c.fill(star(88, 52, 13), kWhite);
        bold.draw(c, "TR", 64, 100, 34, kWhite, 3);
        c.save(dir / "DilTr.png");
    }
    roundButton(dir / "GirisOyna.png", kGreen, [](Canvas& c) {
        c.fill(polygon({{48, 34}, {48, 94}, {96, 64}}), kWhite);
    });
    roundButton(dir / "GirisYazi.png", kOrange,
                [&](Canvas& c) { bold.draw(c, "Aa", 64, 66, 56, kWhite); });
    roundButton(dir / "GirisDil.png", kBlue, [](Canvas& c) {
        // A globe: the rim, the equator and two meridians.
        c.fill(ring(64, 64, 30, 7), kWhite);
        c.fill(segment(36, 64, 92, 64, 6), kWhite);
        c.fill(
            [](float x, float y) {
                return std::abs(std::hypot((x - 64) / 0.45f, y - 64) - 30) * 0.45f - 3;
            },
            kWhite);
    });
    roundButton(dir / "GirisMarket.png", kGreen, [](Canvas& c) {
        c.fill(roundRect(38, 50, 90, 94, 6), kWhite);  // a shopping bag
        c.fill(ring(64, 50, 13, 6), kWhite);
        c.fill(roundRect(40, 50, 88, 56, 0), kWhite);
    });
    roundButton(dir / "Kapat.png", kRed, [](Canvas& c) {
        c.fill(segment(44, 44, 84, 84, 12), kWhite);
        c.fill(segment(84, 44, 44, 84, 12), kWhite);
    });
    for (auto [name, left] : {std::pair{"SayfaOnceki", true}, std::pair{"SayfaSonraki", false}}) {
        roundButton(dir / (std::string(name) + ".png"), kOrange, [left = left](Canvas& c) {
            const float tip = left ? 40 : 88, back = left ? 80 : 48;
            c.fill(polygon({{tip, 64}, {back, 36}, {back, 92}}), kWhite);
        });
    }
    roundButton(dir / "Sosyal.png", rgb(0x1877f2),
                [&](Canvas& c) { bold.draw(c, "f", 66, 70, 84, kWhite); });
    {
        Canvas c(128, 128);
        badge(c, roundRect(6, 6, 122, 122, 24), kGold, 6, 122, 4);
        badge(c, roundRect(20, 52, 84, 86, 6), kRed, 52, 86, 3);
        badge(c, roundRect(84, 60, 108, 86, 6), kBlue, 60, 86, 3);
        for (float x : {36.0f, 70.0f, 98.0f}) badge(c, circle(x, 90, 9), rgb(0x22252b), 81, 99, 2);
        bold.draw(c, "NEW", 64, 28, 26, kWhite, 3);
        c.save(dir / "PromoIcon.png");
    }
    {
        Canvas c(256, 256);
        badge(c, roundRect(8, 8, 248, 248, 24), rgb(0x2c3646), 8, 248, 5);
        bold.draw(c, "AD", 128, 128, 96, rgb(0x59606e), 0);
        c.save(dir / "ReklamKutusu.png");
    }
    {
        Canvas c(512, 128);
        badge(c, roundRect(8, 8, 504, 120, 30), rgb(0x2c3646), 8, 120, 5);
        bold.draw(c, "LOADING...", 256, 66, 56, kWhite, 3);
        c.save(dir / "Yukleniyor.png");
    }
    {
        // The menus' background: a deep blue gradient with faint diagonal road stripes.
        Canvas c(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const float t = y / 255.0f;
                const bool stripe = ((x + y) / 32) % 2 == 0;
                const float k = stripe ? 1.0f : 0.93f;
                c.px[static_cast<size_t>(y * 256 + x)] = {
                    (0.16f + 0.06f * t) * k, (0.22f + 0.08f * t) * k, (0.36f + 0.1f * t) * k, 1};
            }
        c.save(dir / "MenuArkaplan.png");
    }
}

// The plate behind the countdown at the top of the screen; the seconds are a label over it.
void timerPlate(const fs::path& dir) {
    Canvas c(256, 96);
    badge(c, roundRect(8, 8, 248, 88, 24), rgb(0x2c3646), 8, 88, 5);
    c.fill(ring(44, 48, 20, 6), kOrange);
    c.fill(segment(44, 48, 44, 34, 5), kOrange);
    c.fill(segment(44, 48, 54, 54, 5), kOrange);
    c.save(dir / "hud_timer.png");
}

}  // namespace

void pictures(const fs::path& dir, const Font& bold) {
    stars(dir, bold);
    levelButtons(dir, bold);
    controls(dir, bold);
    panels(dir, bold);
    world(dir);
    timerPlate(dir);
    menus(dir, bold);
    // The names the game's HUD prefab uses for the same pictures.
    const std::pair<const char*, const char*> aliases[] = {
        {"hud_gas", "pedal_accelerator"}, {"hud_brake", "pedal_brake"},
        {"hud_lever", "lever_forward"},   {"hud_camera", "button_camera"},
        {"hud_pause", "button_pause"},    {"results_box", "results_panel"},
        {"results_next", "button_next"},  {"results_retry", "button_retry"},
        {"results_menu", "button_menu"},  {"hud_lever_reverse", "lever_reverse"},
        {"hitch_on", "button_hitch"},     {"hitch_off", "button_unhitch"},
        {"TanitimResmi", "promo_1"}};
    std::error_code ec;
    for (auto [alias, picture] : aliases)
        fs::copy_file(dir / (std::string(picture) + ".png"), dir / (std::string(alias) + ".png"),
                      fs::copy_options::overwrite_existing, ec);
}

/// The desktop menu's icon: a lorry with its trailer on a rounded sky-blue tile, drawn on a
/// 256-unit grid at `size` pixels (packaging/truckgame.svg is the same drawing).
void appIcon(const fs::path& file, int size) {
    Canvas c(size, size);
    const float k = static_cast<float>(size) / 256.0f;
    auto rr = [k](float x0, float y0, float x1, float y1, float r) {
        return roundRect(x0 * k, y0 * k, x1 * k, y1 * k, r * k);
    };
    badge(c, rr(12, 12, 244, 244, 44), kBlue, 12 * k, 244 * k, 6 * k);
    c.fill(rr(24, 170, 232, 184, 6), Rgba{1, 1, 1, 0.25f});                     // the road
    badge(c, rr(28, 70, 150, 160, 10), rgb(0xe8ecf2), 70 * k, 160 * k, 5 * k);  // trailer
    badge(c, rr(156, 92, 226, 160, 12), kOrange, 92 * k, 160 * k, 5 * k);       // cab
    c.fill(rr(180, 102, 216, 126, 5), rgb(0x9fd3ff));                           // window
    for (float x : {60.0f, 112.0f, 200.0f}) {
        c.fill(circle(x * k, 164 * k, 20 * k), kOutline);
        c.fill(circle(x * k, 164 * k, 9 * k), rgb(0xb8bec8));
    }
    c.save(file);
}

}  // namespace artgen
