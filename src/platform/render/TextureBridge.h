#pragma once
// Textures for materials, found through the ui layer's resources (which own the images).

#include <memory>
#include <string>

namespace pf {

struct Texture;

/// The texture of this name from the asset folders, or nullptr.
std::shared_ptr<Texture> materialTexture(const std::string& name);
const std::string& materialTextureName(const Texture& t);

}  // namespace pf
