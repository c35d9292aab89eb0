#pragma once
// The game's default sounds.

#include <filesystem>

namespace artgen {

/// Engine, rolling and skid loops and the crash and bump sounds as DIR/NAME.wav, and copies under
/// the names the truck prefab uses.
void sounds(const std::filesystem::path& dir);

}  // namespace artgen
