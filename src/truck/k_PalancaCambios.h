#pragma once
// Forward/reverse lever: each finger lifted over it (or, off the phone, each mouse press on it)
// flips the direction and swaps the picture.

#include <memory>

#include "platform/core/Component.h"

namespace pf {
class ScreenSprite;
struct Texture;
}  // namespace pf

class k_PalancaCambios : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_PalancaCambios>& t);
    std::shared_ptr<pf::Texture> texturaReverse;  // picture while in reverse
    pf::Ref<pf::ScreenSprite> gTexture;           // the lever's sprite
    std::shared_ptr<pf::Texture> texturaForward;  // picture while in forward
    bool palancaReversa = false;

    void update() override;
    void flip();
};
