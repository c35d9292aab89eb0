#pragma once
// One button of the entry page "girissayfasieng" (one component per button sprite, its role picks
// the action): play, language page, the developer's store page, the truck text editor. It also
// draws the page's exit dialog while `karar` is true.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/ScreenSprite.h"

/// The role of one entry-page button (stored as a 32-bit integer).
enum class Botonn : int32_t { oyna, ayar, market, arka };

template <>
struct pf::EnumNames<Botonn> {
    static constexpr const char* names[] = {"oyna", "ayar", "market", "arka"};
    static_assert(std::size(names) == static_cast<std::size_t>(Botonn::arka) + 1,
                  "one name for each value of Botonn");
};

class k_girissayfasi : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_girissayfasi>& t);
    pf::Ref<pf::Object> kamyon;        // the truck shown on the page
    pf::Ref<pf::Object> menu;          // the page's menu group
    pf::Ref<pf::ScreenSprite> yuklen;  // the loading picture
    Botonn tipoBotonn = Botonn::oyna;
    bool karar = false;  // while true the exit dialog is drawn

    /// Prepares the page for a scene change: hides the truck and the menu, shows the loading
    /// picture.
    void calis();

    void update() override;
    void drawGui() override;

  private:
    void act();
};
