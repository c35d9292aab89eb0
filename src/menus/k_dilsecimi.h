#pragma once
// The language page opened from the entry page: the two language buttons store "dil" and lead to
// the home page "anasayfa".

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"

class k_dilsecimi : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_dilsecimi>& t);
    std::shared_ptr<pf::Texture> btnTexture_tr;
    pf::Ref<pf::ScreenLabel> yazi;  // gets the loading text after a choice
    std::shared_ptr<pf::Texture> btnTexture_eng;

    void drawGui() override;
};
