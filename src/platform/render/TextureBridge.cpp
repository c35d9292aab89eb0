#include "platform/render/TextureBridge.h"

#include "platform/ui/Resources.h"

// Materials name their textures like sprites do; the ui layer's resources own the pictures.

namespace pf {

std::shared_ptr<Texture> materialTexture(const std::string& name) {
    return Resources::texture(name);
}
const std::string& materialTextureName(const Texture& t) {
    return t.name;
}

}  // namespace pf
