#pragma once
// Uploading an RGBA picture to the GL, shared by the renderer and the GUI back end.

#include <cstdint>

namespace pf {

/// A new 2D texture of w x h RGBA bytes, repeating, linearly filtered; with `mipmaps`, its smaller
/// levels too. Needs a current GL context; returns the GL name.
uint32_t makeTexture(int w, int h, const uint8_t* rgba, bool mipmaps);

}  // namespace pf
