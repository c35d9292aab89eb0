#pragma once
// Writes a picture of the screen to a PNG file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pf {

/// `rgba` holds width * height pixels, rows from the top down. False with `error` on failure.
bool writePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace pf
