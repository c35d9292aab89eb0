#pragma once
// The truck text editor "yaziyaz": a text field, a counter with the 13-unit limit and a save button
// "KAYDET". Saving stores the text under "yazi" and returns to the entry page.

#include <string>

#include "platform/core/Component.h"
#include "platform/render/WorldText.h"

class k_yaziyaz : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_yaziyaz>& t);
    static constexpr size_t kMaxUnits = 13;  // 16-bit code units

    std::string login = "Baba Yorgun";  // the text being edited, also the field's content
    pf::Ref<pf::WorldText> pano;        // the text on the truck shown in this scene

    void start() override;
    void drawGui() override;
};
