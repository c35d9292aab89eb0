#pragma once
// The game's default pictures.

#include <filesystem>

#include "Canvas.h"

namespace artgen {

/// Every button, panel, control and world picture, as DIR/NAME.png, and copies under the names
/// the HUD prefab uses. Text is drawn with `bold` (none if it did not load).
void pictures(const std::filesystem::path& dir, const Font& bold);
/// The desktop menu's icon.
void appIcon(const std::filesystem::path& file, int size);

}  // namespace artgen
