#pragma once
// Shared inside the GUI layer only: the pass state, the Dear ImGui context with its baked fonts,
// and the drawing helpers that put controls, texts and pictures on the pass's draw list. The
// controls (Gui.cpp), the fonts (GuiFonts.cpp), the screen overlay (ScreenOverlay.cpp), the
// software rasteriser (GuiRaster.cpp) and the dump (GuiDump.cpp) share them.

#include <imgui.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace pf::gui_internal {

using FontKey = std::pair<int, bool>;  // pixel size, bold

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
    int nextAnswer = 0;  // setNextAnswer: 0 none, 1 an answer, 2 the safe answer
    std::vector<GuiRecord> records;
    bool inPass = false;
    int textFieldIndex = 0;

    std::vector<Press> presses;
    std::vector<KeyStroke> strokes;  // this pass's, for the focused field
    std::string focused;             // focus id: the control's name, or "#field<N>"
    std::string focusRequest;        // from focusControl, taken by the next field of that name
    size_t caret = std::string::npos;
    bool strokesUsed = false;
};

GuiState& gs();

struct ImGuiHost {
    ImGuiContext* ctx = nullptr;
    std::map<FontKey, ImFont*> fonts;
    std::set<FontKey> wanted;  // sizes asked for in a pass, baked before the next one
    uint64_t generation = 0;
    bool drawn = false;
    std::string regularFile, boldFile;
    // Each file read once: every baked size reads its glyphs from these bytes (ImGui would keep a
    // copy of the file per size).
    std::vector<unsigned char> regularBytes, boldBytes;
    float emFactor = 1.0f;  // baked height per em

    ~ImGuiHost() {
        if (ctx) ImGui::DestroyContext(ctx);
    }
};

ImGuiHost& host();

// --- Fonts (GuiFonts.cpp) ---------------------------------------------------------------------
/// Makes the ImGui context current, baking any font size asked for since the last pass.
void ensureContext();
/// The height text of a font size (em, pixels) is drawn at.
float drawSize(int px);
/// The baked font nearest to the asked size (asking for it to be baked for the next pass).
const ImFont* fontFor(int size, bool bold);
/// A font whose glyphs are `px` high from ascender to descender, as the screen labels' sizes are
/// meant (asking for it to be baked for the next pass).
const ImFont* fontForHeight(int px, bool bold);

// --- Drawing on the pass's draw list (GuiDraw.cpp) ------------------------------------------
ImU32 rgba(const Color& c);
Color mul(const Color& a, const Color& b);
ImDrawList* drawList();
/// Applies a transform to the vertices added since `from` (draws under a rotation).
void transformSince(int from, const GuiMatrix& m);
int styleSize(const GuiStyle& st);
/// Text inside `r` (already padded), placed by the style's alignment, clipped to `clip`; where
/// the text's lines went (unclipped), an empty rectangle when nothing was drawn.
Rect drawText(const Rect& r, const Rect& clip, const std::string& text, const GuiStyle& st,
              const Color& tint);
void fillRect(const Rect& r, const Color& c, float rounding);
void frameRect(const Rect& r, const Color& c, float rounding);
Rect inset(const Rect& r, float p);
/// Pictures drawn in this pass without a renderer (the rasteriser reads their pixels).
std::vector<const Texture*>& passTextures();
/// The renderer's texture name; without a renderer, the texture's own address, so that
/// rasterize() can find its pixels.
ImTextureID textureId(const Texture& t);
void drawImage(const Rect& r, const Texture& t, const Color& tint);
/// The picture scaled to fit inside `r`, keeping its shape, centred.
Rect fitInside(const Rect& r, const Texture& t);

// --- Dump (GuiDump.cpp) -----------------------------------------------------------------------
nlohmann::json colorJson(const Color& c);
nlohmann::json styleJson(const GuiStyle& st);

}  // namespace pf::gui_internal
