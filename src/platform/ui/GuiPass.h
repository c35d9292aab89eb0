#pragma once
// Engine side of the immediate-mode GUI: the ui module opens and closes one pass per frame around
// the scene's onGui() calls. Tests and benchmarks may drive a pass directly.
//
// For the window's renderer: after endPass(), drawData() holds the frame's Dear ImGui draw data
// (screen sprites, labels and canvases first, in their draw order, then the GUI controls), in
// pixels with the origin at the top left. Texture ids are Texture::gpu; the font atlas id is
// whatever the renderer sets on ImGui's font atlas. When fontAtlasGeneration() (Gui.h) changes,
// the atlas was rebuilt with new sizes and must be uploaded again before drawing.

#include <nlohmann/json_fwd.hpp>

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

/// Draws the scene's screen sprites and labels (by depth, higher on top) and its canvases (by sort
/// order) under the GUI controls of this pass. Called by the ui module right after beginPass.
void drawScreenOverlay(const Scene& scene);
/// Whether the ui module draws the overlay above (on by default; off when the renderer draws
/// sprites and labels itself).
void setDrawScreenOverlay(bool on);
bool drawScreenOverlayOn();

/// The last finished pass's draw data, or nullptr before the first pass.
ImDrawData* drawData();

/// Writes "gui" (the last pass's controls) and "guiState" (skin, colours, focus) into the dump.
void dump(nlohmann::json& out);

}  // namespace pf::Gui
