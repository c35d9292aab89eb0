#pragma once
// The GLSL of the renderer's programs. The text lives in src/platform/render/shaders/ (one file
// per stage) and is built into the game (cmake/embed_shaders.cmake). Written in GLSL ES 3.00
// style without the version line, which GlProgram adds.

namespace pf::shaders {

extern const char* const litVertex;         // meshes, instanced: lit.vert
extern const char* const litFragment;       // sun, shadows, fog by material kind: lit.frag
extern const char* const depthVertex;       // shadow casters from the sun: depth.vert
extern const char* const depthFragment;     // depth.frag
extern const char* const skyVertex;         // a screen-filling triangle: sky.vert
extern const char* const skyFragment;       // horizon to zenith: sky.frag
extern const char* const worldTextVertex;   // world text quads in world space: world_text.vert
extern const char* const particleVertex;    // facing quads, instanced: particle.vert
extern const char* const particleFragment;  // a soft round puff: particle.frag
extern const char* const guiVertex;         // the 2D draw list in pixels: gui.vert
/// Texture times vertex colour (inputs vUv and vColor, sampler uTex): world text and the 2D list.
extern const char* const tintedTextureFragment;

}  // namespace pf::shaders
