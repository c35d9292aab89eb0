#pragma once
// The first-start language choice. The first time it offers an English and a Turkish button; once
// "dildurum" holds "1" it shows the label of the stored language and goes straight on. Either way
// it leads to the entry page "girissayfasieng".

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"

class k_dilsecimiilk : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_dilsecimiilk>& t);
    pf::Ref<pf::ScreenLabel> yazi;     // neutral label; gets the loading text after a choice
    pf::Ref<pf::ScreenLabel> yazieng;  // shown when the choice is skipped and "dil" is "eng"
    pf::Ref<pf::ScreenLabel> yazitr;   // shown when the choice is skipped otherwise
    std::shared_ptr<pf::Texture> btnTexture_eng;
    std::shared_ptr<pf::Texture> btnTexture_tr;

    void drawGui() override;
};
