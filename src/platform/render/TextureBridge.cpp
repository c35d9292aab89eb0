#include "platform/render/TextureBridge.h"

// Until the ui layer's resources are part of the build, no texture is found.

namespace pf {

std::shared_ptr<Texture> materialTexture(const std::string&) {
    return nullptr;
}
const std::string& materialTextureName(const Texture&) {
    static const std::string none;
    return none;
}

}  // namespace pf
