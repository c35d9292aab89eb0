#pragma once
// Dear ImGui's renderer back end for this game's OpenGL 3.3 core / OpenGL ES 3.0 contexts, laid out
// as Dear ImGui's own back ends are (imgui_impl_opengl3): init and shutdown around the context's
// life, new frame to bring the font atlas up to date, render draw data to draw a finished frame.
// It draws the whole 2D picture: screen sprites, labels, canvases and the GUI controls.
//
// Texture ids in the draw data are OpenGL texture names (Texture::gpu); 0 draws plain colour; the
// font atlas's id is whatever the atlas carried when the list was built, mapped to the atlas
// picture this back end uploaded.

#include <cstdint>
#include <string>

struct ImDrawData;

namespace pf::ImGuiGl {

/// Builds the program and buffers in the current context; false with `error` on failure.
bool init(std::string& error);
void shutdown();
/// Uploads the font atlas when it is new or was rebuilt (`atlasGeneration` changed).
void newFrame(uint64_t atlasGeneration);
/// Draws one small triangle in the state renderDrawData draws in, so that the driver compiles the
/// program's code now rather than in the first frame that shows the GUI.
void warmUp();
/// Draws the draw data into the bound framebuffer of `width` x `height` pixels; returns the draw
/// calls it made.
int renderDrawData(ImDrawData* drawData, int width, int height);

}  // namespace pf::ImGuiGl
