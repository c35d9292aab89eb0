#pragma once
// Uploading a picture (RGBA, or a font's coverage) to the GL, shared by the renderer and the GUI
// back end.

#include <cstdint>

namespace pf {

/// A new 2D texture of w x h RGBA bytes, repeating, linearly filtered; with `mipmaps`, its smaller
/// levels too. Needs a current GL context; returns the GL name.
uint32_t makeTexture(int w, int h, const uint8_t* rgba, bool mipmaps);
/// A font's coverage, one byte a texel, as a single-channel texture (drawn with uCoverage set).
/// With `existing`, that texture's picture is replaced (its name stays).
uint32_t makeCoverageTexture(int w, int h, const uint8_t* coverage, uint32_t existing = 0);

}  // namespace pf
