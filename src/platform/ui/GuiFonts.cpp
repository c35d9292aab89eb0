#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "platform/core/Log.h"
#include "platform/ui/GuiInternal.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/Resources.h"

// The GUI's fonts: the Dear ImGui context and the TrueType sizes baked into its atlas.

namespace pf {

namespace gui_internal {

namespace {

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

std::string fontFile(const char* stem) {
    // The game's own fonts under assets/ first, then Debian's DejaVu.
    auto p = Resources::findAsset(stem, {".ttf", ".otf"});
    if (!p.empty()) return p.string();
    const std::filesystem::path sys =
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / (std::string(stem) + ".ttf");
    std::error_code ec;
    return std::filesystem::exists(sys, ec) ? sys.string() : std::string();
}

std::vector<unsigned char> readFile(const std::string& file) {
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Font sizes are em sizes, as screens and designers mean them; ImGui bakes by the height from
// ascender to descender. The ratio of the two comes from the font's own metrics as stb_truetype
// reads them (1 when the file cannot be read).
float emToHeight(const std::vector<unsigned char>& bytes) {
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset)) return 1.0f;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float perUnit = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);  // 1 / units per em
    if (perUnit <= 0 || ascent - descent <= 0) return 1.0f;
    return std::clamp(static_cast<float>(ascent - descent) * perUnit, 0.5f, 2.0f);
}

void bakeFonts() {
    ImGuiHost& h = host();
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    h.fonts.clear();
    if (h.regularFile.empty()) {
        h.regularFile = fontFile("DejaVuSans");
        h.boldFile = fontFile("DejaVuSans-Bold");
        h.regularBytes = readFile(h.regularFile);
        if (!h.regularBytes.empty()) h.emFactor = emToHeight(h.regularBytes);
        if (h.regularFile.empty())
            Log::info(
                "gui: no TrueType font found (assets/ or fonts-dejavu-core); using the built-in "
                "one");
    }
    // The bold face is read once a bold size is wanted (most pages have none: 0.7 MB less).
    if (h.boldBytes.empty() && !h.boldFile.empty())
        for (const FontKey& k : h.wanted)
            if (k.second) {
                h.boldBytes = readFile(h.boldFile);
                break;
            }
    for (const FontKey& k : h.wanted) {
        ImFontConfig cfg;
        // Horizontal oversampling keeps small sizes crisp; large glyphs do not need it.
        // Keys below zero are heights in pixels (screen labels), the others em sizes.
        const float height =
            k.first < 0 ? static_cast<float>(-k.first) : static_cast<float>(k.first) * h.emFactor;
        cfg.OversampleH = std::abs(k.first) < 36 ? 2 : 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        std::vector<unsigned char>& bytes =
            k.second && !h.boldBytes.empty() ? h.boldBytes : h.regularBytes;
        ImFont* f = nullptr;
        // Marked as the atlas's own so that it takes no copy of the file for each size (0.76 MB
        // each); the host keeps the bytes, and gives them back before the atlas would free them.
        cfg.FontDataOwnedByAtlas = true;
        if (!bytes.empty())
            f = atlas->AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), height,
                                            &cfg, kGlyphRanges);
        if (!f) {
            cfg.SizePixels = static_cast<float>(std::abs(k.first));
            f = atlas->AddFontDefault(&cfg);
        }
        h.fonts[k] = f;
    }
    unsigned char* px = nullptr;
    int w = 0, hgt = 0;
    atlas->GetTexDataAsAlpha8(&px, &w, &hgt);  // coverage only: a quarter of RGBA's memory
    useBoxForMissing(*atlas);
    // The next bake adds every size again from the bytes kept in the host.
    for (ImFontConfig& c : atlas->ConfigData)
        if (c.FontData == h.regularBytes.data() || c.FontData == h.boldBytes.data())
            c.FontDataOwnedByAtlas = false;
    atlas->ClearInputData();
    // Without a renderer the atlas gets an id of its own, apart from the pictures' ids.
    if (!atlas->TexID) atlas->SetTexID(kHeadlessFontTexture);
    ++h.generation;
}

}  // namespace

ImGuiHost& host() {
    static ImGuiHost h;
    return h;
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
        if (k.first < 0) continue;  // heights, not em sizes
        const int d = std::abs(k.first - key.first) + (k.second != bold ? 1000 : 0);
        if (d < bestDist) {
            bestDist = d;
            best = f;
        }
    }
    return best;
}

const ImFont* fontForHeight(int px, bool bold) {
    ImGuiHost& h = host();
    const FontKey key{-std::clamp(px, kMinBaked, kMaxBaked), bold};
    if (auto it = h.fonts.find(key); it != h.fonts.end()) return it->second;
    if (gs().inPass && h.wanted.size() < kMaxFonts) h.wanted.insert(key);
    // Until it is baked: the font whose glyphs are nearest in height.
    const ImFont* best = nullptr;
    float bestDist = 1e30f;
    for (auto& [k, f] : h.fonts) {
        const float height =
            k.first < 0 ? static_cast<float>(-k.first) : static_cast<float>(k.first) * h.emFactor;
        const float d = std::abs(height - static_cast<float>(px)) + (k.second != bold ? 1000 : 0);
        if (d < bestDist) {
            bestDist = d;
            best = f;
        }
    }
    return best;
}

}  // namespace gui_internal

using namespace gui_internal;

namespace Gui {

uint64_t fontAtlasGeneration() {
    return host().generation;
}

std::vector<std::pair<int, bool>> bakedFonts() {
    std::vector<std::pair<int, bool>> out;
    for (auto& [k, f] : host().fonts)
        if (k.first > 0) out.push_back(k);
    return out;
}

}  // namespace Gui

}  // namespace pf
