#pragma once
// Glyphs of one TrueType font baked into pictures, one per pixel size asked for, for screen labels,
// world text and the GUI's stand-in drawing. Covers ASCII, Latin-1 and Latin Extended-A (Turkish
// letters included); other characters show as "?". Knows nothing of OpenGL: the renderer uploads
// each baked size's picture.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pf {

class FontAtlas {
  public:
    struct Quad {
        float x0, y0, x1, y1;  // pixels, y down from the line's top
        float u0, v0, u1, v1;
    };
    struct Baked {
        int pixelSize = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> coverage;  // the glyphs' coverage, a byte a texel; empty once uploaded
        float ascent = 0, lineHeight = 0;
        float whiteU = 0, whiteV = 0;  // a fully covered texel, for plain rectangles between texts
        uintptr_t gpu = 0;             // the renderer's texture
        struct Glyph {
            float x0, y0, x1, y1;  // offsets from the pen, y down from the baseline
            float u0, v0, u1, v1;
            float advance;
        };
        std::map<uint32_t, Glyph> glyphs;
    };

    /// Reads a font file; false when it cannot be read or is not a TrueType font.
    bool load(const std::filesystem::path& file);
    bool loaded() const { return !data_.empty(); }
    /// The font the game draws with: assets/fonts/<name>.ttf, else DejaVu Sans of the system
    /// (its bold face when `bold`).
    static std::filesystem::path defaultFontFile(bool bold = false);

    /// The glyphs at this pixel size (4..128), baked on first use.
    Baked& size(int pixelSize);
    const std::map<int, std::unique_ptr<Baked>>& sizes() const { return baked_; }

    /// Width in pixels of each line of `utf8` at this size (lines split at '\n').
    std::vector<float> lineWidths(const std::string& utf8, int pixelSize);
    /// Glyph quads of `utf8` laid out from (0, 0), lines `lineHeight` apart, each line moved right
    /// by `alignX` (0 left, 0.5 centre, 1 right) of the widest line's spare width.
    std::vector<Quad> layout(const std::string& utf8, int pixelSize, float alignX = 0);

    static std::vector<uint32_t> decodeUtf8(const std::string& s);

  private:
    static float missingAdvance(const Baked& b);
    static void addMissingBox(const Baked& b, float k, float penX, float baseline,
                              std::vector<Quad>& quads);
    std::vector<uint8_t> data_;
    std::map<int, std::unique_ptr<Baked>> baked_;
};

}  // namespace pf
