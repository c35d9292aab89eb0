#pragma once
// Engine side of the immediate-mode GUI: the ui module opens and closes one pass per frame around
// the scene's onGui() calls. Tests and benchmarks may drive a pass directly.

namespace pf::Gui {

/// Starts a pass: takes this frame's pointer and keyboard input, clears the records.
void beginPass();
/// Ends the pass (focus bookkeeping).
void endPass();
/// True between beginPass and endPass.
bool inPass();
/// Puts the skin, colours, transform and focus back to their start values for the screen size.
void resetState();

}  // namespace pf::Gui
