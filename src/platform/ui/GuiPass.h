#pragma once
// Engine side of the immediate-mode GUI: the ui module opens and closes one pass per frame around
// the scene's drawGui() calls. Tests and benchmarks may drive a pass directly.
//
// For the window's renderer: after endPass(), drawData() holds the frame's Dear ImGui draw data
// (screen sprites and labels, then canvases, in their draw order, then the GUI controls), in
// pixels with the origin at the top left. Texture ids are Texture::gpu; the font atlas id is
// whatever the renderer sets on ImGui's font atlas. When fontAtlasGeneration() (Gui.h) changes,
// the atlas was rebuilt with new sizes and must be uploaded again before drawing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"

struct ImDrawData;

namespace pf {
class Scene;
}

namespace pf::Gui {

/// Starts a pass: takes this frame's pointer and keyboard input, clears the records.
void beginPass();
/// Ends the pass (focus bookkeeping) and finishes the draw data.
void endPass();
/// True between beginPass and endPass.
bool inPass();
/// Puts the skin, colours, transform, focus and pointer state back to their start values for the
/// screen size.
void resetState();

/// A new scene replaces the current one: presses held over from the old scene click nothing in
/// the new one, and no field keeps the focus.
void sceneChanged();

/// Draws the scene's screen layer under the GUI controls of this pass: its screen sprites and
/// labels (by depth, higher on top), then its canvases (by sort order) over those. Called by the ui
/// module right after beginPass. This draw data is the only 2D picture: the window draws it over
/// the 3D view, headless runs rasterise it.
void drawScreenOverlay(Scene& scene);

/// The last finished pass's draw data, or nullptr before the first pass.
ImDrawData* drawData();
/// Vertices in the last finished pass's draw data (0 before the first pass): tests see from it
/// whether anything was drawn.
int drawnVertexCount();
/// The font sizes (pixels) and weights (bold) baked in the atlas now.
std::vector<std::pair<int, bool>> bakedFonts();

/// Draws the last pass's draw data in software into RGBA pixels (rows from the top) over a plain
/// background: a picture of the GUI and the overlay without a window, for tests and snapshots.
/// Call it right after the frame (the pictures drawn are read from their textures then). Pictures
/// without pixels come out in their tint.
std::vector<uint8_t> rasterize(int width, int height, const Color& background);
/// rasterize() at the screen size, written as a PNG file; false when it cannot be written.
bool writeSnapshot(const std::string& pngFile, const Color& background);

/// Writes "gui" (the last pass's controls) and "guiState" (skin, colours, focus) into the dump.
void dump(nlohmann::json& out);

}  // namespace pf::Gui
