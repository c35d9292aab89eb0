#pragma once
// An overlay for a menu scene: a pulsing promotion icon in the top-left corner, a social-network
// button at the left edge, and an exit confirmation that the Android back key opens.

#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Resources.h"

class k_cikis : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<k_cikis>& t);
    bool karar = false;                  // the exit confirmation is open
    bool durum = true;                   // the icon is growing (true) or shrinking (false)
    int say = 0;                         // position in the pulse, 0 to 40
    std::shared_ptr<pf::Texture> iconn;  // the promotion icon
    std::shared_ptr<pf::Texture> face;   // the social-network button
    float genislik = 0;                  // side of the square icon in pixels

    void start() override;
    void update() override;
    void drawGui() override;
};
