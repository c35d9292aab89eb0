/*
 * Turns a TrueType font into glyph pictures and lays out text as textured quads. load keeps the
 * font's bytes, and size bakes one picture per pixel size from them on first request and keeps it.
 * lineWidths and layout both decode the text, fetch the baked size and walk the characters with
 * the same advances, which is what keeps alignment and drawing in step. Nothing here touches the
 * GPU.
 */
#include "platform/render/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "platform/core/AssetPath.h"

namespace pf {

namespace {
struct Range {
    int first, count;
};
constexpr Range kRanges[] = {{32, 95}, {160, 224}};  // ASCII; Latin-1 and Latin Extended-A
}  // namespace

bool FontAtlas::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The checks run on the local bytes, so a file that fails leaves the font loaded before it in
    // use.
    if (bytes.empty() || stbtt_GetFontOffsetForIndex(bytes.data(), 0) < 0 ||
        !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)))
        return false;
    data_ = std::move(bytes);
    // Pictures of the previous font must go, and with them any reference that size() has returned.
    baked_.clear();
    return true;
}

// The assets folder wins over the system folders. With no font found the path is empty, and load
// returns false for it.
std::filesystem::path FontAtlas::defaultFontFile(bool bold) {
    const std::string stem = bold ? "DejaVuSans-Bold" : "DejaVuSans";
    if (auto p = findAsset("fonts", stem, {".ttf"}); !p.empty()) return p;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/"})
        if (const std::filesystem::path f = dir + stem + ".ttf"; std::filesystem::exists(f))
            return f;
    return {};
}

FontAtlas::Baked& FontAtlas::size(int pixelSize) {
    // Sizes outside the range share the picture at its limit, and callers stretch it: 200 bakes at
    // 128 and is drawn with k = 200 / 128 = 1.5625.
    pixelSize = std::clamp(pixelSize, 4, 128);
    auto& slot = baked_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Baked>();
    Baked& b = *slot;
    b.pixelSize = pixelSize;
    // Without a font the picture is one solid texel with no glyphs, so text still takes up space
    // and comes out as hollow boxes.
    if (data_.empty()) {
        b.width = b.height = 1;
        b.coverage = {255};
        b.whiteU = b.whiteV = 0.5f;
        b.lineHeight = static_cast<float>(pixelSize);
        return b;
    }
    // The font info points into data_ rather than owning the bytes, so it is set up again here
    // instead of being kept from load.
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    b.ascent = ascent * scale;
    b.lineHeight = (ascent - descent + gap) * scale;

    int total = 0;
    for (auto& r : kRanges) total += r.count;
    // One array serves both ranges: 95 + 224 = 319 entries, the second range starting at entry 95.
    std::vector<stbtt_packedchar> chars(static_cast<size_t>(total));
    // Grow the picture until every glyph fits.
    for (int w = 256;; w *= 2) {
        const int h = w;
        std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, alpha.data(), w, h, 0, 1, nullptr)) break;
        std::vector<stbtt_pack_range> ranges;
        int offset = 0;
        for (auto& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = static_cast<float>(pixelSize);
            pr.first_unicode_codepoint_in_range = r.first;
            pr.num_chars = r.count;
            pr.chardata_for_range = chars.data() + offset;
            ranges.push_back(pr);
            offset += r.count;
        }
        const int ok = stbtt_PackFontRanges(&pc, data_.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pc);
        // A failed try starts over with a blank picture of twice the side, 256, 512 and so on. At
        // 4096 the result is taken even if some glyphs did not fit, which ends the loop.
        if (!ok && w < 4096) continue;
        // Four extra rows below the glyphs hold a solid block, so plain rectangles drawn between
        // texts need no texture change.
        b.width = w;
        b.height = h + 4;
        b.coverage = std::move(alpha);
        // Only the height grows, so the glyph rows stay where they are and the new rows at the end
        // are filled with 255.
        b.coverage.resize(static_cast<size_t>(b.width) * b.height, 255);
        // This point lies inside the block, away from its edges, so filtering blends solid texels
        // only. For w = 256 it is 2 / 256 across and 258 / 260 down, the middle of rows 256 to
        // 259.
        b.whiteU = 2.0f / static_cast<float>(b.width);
        b.whiteV = (static_cast<float>(h) + 2.0f) / static_cast<float>(b.height);
        break;
    }
    int index = 0;
    for (auto& r : kRanges)
        for (int c = 0; c < r.count; ++c, ++index) {
            // index must follow the packing order above, as that alone ties an entry to its
            // character: entry 95 is code point 160.
            const stbtt_packedchar& pc = chars[static_cast<size_t>(index)];
            Baked::Glyph g;
            g.x0 = pc.xoff;
            g.y0 = pc.yoff;
            g.x1 = pc.xoff2;
            g.y1 = pc.yoff2;
            // Dividing by the final height, extra rows included, keeps v correct; the glyphs must
            // be converted after the block is added.
            g.u0 = pc.x0 / static_cast<float>(b.width);
            g.v0 = pc.y0 / static_cast<float>(b.height);
            g.u1 = pc.x1 / static_cast<float>(b.width);
            g.v1 = pc.y1 / static_cast<float>(b.height);
            g.advance = pc.xadvance;
            b.glyphs[static_cast<uint32_t>(r.first + c)] = g;
        }
    return b;
}

// A character the font lacks (an emoji, say) is drawn as a hollow box as wide as most letters,
// never as a "?" the player did not type.
float FontAtlas::missingAdvance(const Baked& b) {
    // In baked pixels, so callers multiply by k as they do for a real glyph's advance.
    return static_cast<float>(b.pixelSize) * 0.6f;
}

void FontAtlas::addMissingBox(const Baked& b, float k, float penX, float baseline,
                              std::vector<Quad>& quads) {
    const float px = static_cast<float>(b.pixelSize);
    // The box is narrower than its advance, which leaves a gap between neighbours: at 20 pixels it
    // spans 1.6 to 10.4 of an advance of 12.
    const float x0 = penX + px * 0.08f * k, x1 = penX + px * 0.52f * k;
    const float y0 = baseline - px * 0.7f * k, y1 = baseline;
    const float t = std::max(1.0f, px * 0.06f) * k;
    const float u = b.whiteU, v = b.whiteV;  // the solid block: plain white
    quads.push_back({x0, y0, x1, y0 + t, u, v, u, v});
    quads.push_back({x0, y1 - t, x1, y1, u, v, u, v});
    quads.push_back({x0, y0, x0 + t, y1, u, v, u, v});
    quads.push_back({x1 - t, y0, x1, y1, u, v, u, v});
}

// The lead byte gives the top bits and the number of bytes to follow, each adding six bits. For C5
// 9F that is 5, then 5 * 64 + 31 = 351.
std::vector<uint32_t> FontAtlas::decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // A byte that cannot start a character becomes one '?' and decoding resumes at the
            // next byte.
            out.push_back('?');
            ++i;
            continue;
        }
        ++i;
        for (int k = 0; k < extra; ++k, ++i) {
            // The byte that breaks a sequence is not consumed, so it is decoded on its own: C3 41
            // gives '?' and then 'A'.
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
                cp = '?';
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(cp);
    }
    return out;
}

std::vector<float> FontAtlas::lineWidths(const std::string& utf8, int pixelSize) {
    Baked& b = size(pixelSize);
    const float k = static_cast<float>(pixelSize) / static_cast<float>(b.pixelSize);
    // Starts with one line, so empty text gives a single width of 0, and a trailing newline adds
    // another.
    std::vector<float> widths{0};
    for (uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\n') {
            widths.push_back(0);
            continue;
        }
        auto it = b.glyphs.find(cp);
        if (it != b.glyphs.end())
            widths.back() += it->second.advance * k;
        else
            widths.back() += missingAdvance(b) * k;
    }
    return widths;
}

std::vector<FontAtlas::Quad> FontAtlas::layout(const std::string& utf8, int pixelSize,
                                               float alignX) {
    Baked& b = size(pixelSize);
    const float k = static_cast<float>(pixelSize) / static_cast<float>(b.pixelSize);
    const std::vector<float> widths = lineWidths(utf8, pixelSize);
    const float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    std::vector<Quad> quads;
    size_t line = 0;
    // Spare width is shared out per line: with widths 100 and 60 and alignX 0.5, the second line
    // starts at 20.
    float penX = (widest - widths[0]) * alignX;
    // Quads are measured from the top of the first line, so its baseline lies one ascent down.
    float baseline = b.ascent * k;
    for (uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\n') {
            ++line;
            penX = (widest - widths[line]) * alignX;
            baseline += b.lineHeight * k;
            continue;
        }
        auto it = b.glyphs.find(cp);
        if (it == b.glyphs.end()) {
            addMissingBox(b, k, penX, baseline, quads);
            penX += missingAdvance(b) * k;
            continue;
        }
        const Baked::Glyph& g = it->second;
        // A glyph without width, such as a space, adds no quad but still moves the pen.
        if (g.x1 > g.x0)
            quads.push_back({penX + g.x0 * k, baseline + g.y0 * k, penX + g.x1 * k,
                             baseline + g.y1 * k, g.u0, g.v0, g.u1, g.v1});
        penX += g.advance * k;
    }
    return quads;
}

}  // namespace pf
