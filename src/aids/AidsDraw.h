#pragma once
// The driving aids' own pictures and GUI drawing: a dark plate with a text on it, a frame, the
// edge arrow. Every control is named "aids.<what>", so the dump shows it and the HUD reading
// (HudLayout) knows it is no HUD element.

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace pf {
struct Texture;
}

namespace aids {

/// A 1 x 1 white picture, tinted by the GUI colour.
const std::shared_ptr<pf::Texture>& white();
/// An arrow pointing right, white on clear.
const std::shared_ptr<pf::Texture>& arrowPicture();

/// A plate of `colour` over `r`.
void plate(const pf::Rect& r, const pf::Color& colour, const std::string& name);
/// A frame of `thickness` just inside `r`.
void frame(const pf::Rect& r, float thickness, const pf::Color& colour, const std::string& name);
/// White text, centred and wrapped in `r`, at the largest size up to `maxFont` that fits.
void text(const pf::Rect& r, const std::string& s, int maxFont, const std::string& name);

}  // namespace aids
