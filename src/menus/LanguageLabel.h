#pragma once
// Shows a screen's label or picture in the player's language ("dil" equal to "eng" gives
// English, anything else Turkish): the label on its object gets `eng` or `tr`, the sprite on its
// object `engTexture` or `trTexture` (so the language button shows the language in force).
// Picked at start: the language cannot change while a screen shows.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"

class LanguageLabel : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<LanguageLabel>& t);
    std::string eng;  // label text in English ("" leaves the label as it is)
    std::string tr;   // label text in Turkish
    std::shared_ptr<pf::Texture> engTexture;  // picture in English (null leaves the sprite)
    std::shared_ptr<pf::Texture> trTexture;

    void start() override;
};
