#pragma once
// The car's forward/reverse lever: a finger lifted from it (phone) or a mouse press on it
// (desktop) flips `palancaReversa` and shows the matching picture.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenSprite.h"

class vites : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<vites>& t);
    std::shared_ptr<pf::Texture> texturaReverse;
    pf::Ref<pf::ScreenSprite> gTexture;
    std::shared_ptr<pf::Texture> texturaForward;
    bool palancaReversa = false;

    void update() override;

  private:
    void toggle();
};
