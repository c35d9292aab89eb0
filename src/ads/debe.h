#pragma once
// A full-screen promotion of another app, configured from the maker's web server: at start it
// downloads a short text ("market link,image address,package id,evet|other") and either shows the
// downloaded picture with a close button (a tap on the picture opens the market link) or, once
// per promoted app, opens that app's store page at once without showing anything. The screen's
// ordinary elements (`elemanlar`) are hidden while the promotion is pending or shown. Offered at
// most once per run: after a tap, a close or a redirect every later visit skips it. A redirect
// reply whose package id is not of the form "com.example.game" counts as no promotion: the
// redirect makes that id a settings key, which must never name one of the game's own. A picture
// reply reads no key, whatever its package id.
//
// Sits on a ScreenSprite object anchored at the bottom-left corner.

#include <memory>
#include <string>

#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"
#include "platform/ui/Resources.h"

namespace pf {
class ScreenSprite;
}

class debe : public pf::Component {
  public:
    /// Its designer-set fields, for scene files and the dump.
    static void fields(pf::TypeBuilder<debe>& t);
    // Scene fields (registered in the order of the promotion's description).
    pf::Ref<pf::Object> elemanlar;            // the screen's ordinary elements
    std::shared_ptr<pf::Texture> btnTexture;  // the close button's picture

    /// 1 until the promotion has been dealt with in this run, then 2.
    static inline int goster = 1;

    void start() override;
    /// The picture's layouts of this visit made again for the new screen, from the scene's
    /// rectangle: the same rectangle a visit started at this size has.
    void screenResized() override;
    void update() override;
    void drawGui() override;

    /// `url` + "?p=" + two random numbers of 7 digits each, so no cache serves an old copy.
    std::string URLAntiCacheRandomizer(const std::string& url) const;

  private:
    friend void registerAdsComponents(pf::TypeRegistry& r);
    pf::Routine Baslat();
    /// Sprite off, elements back, this object off: the promotion is over for this visit.
    void bitir();
    /// One layout of the picture (a `ciz` request): its size from the screen, its place from
    /// the size it had before.
    void layOutPicture();

    std::string url;              // picture address (field 1)
    std::string yonlendirme;      // not used
    std::string direklink;        // promoted app's package id (field 2), also its store key
    std::string direk = "hayir";  // field 3: "evet" asks for the direct store redirect
    bool durum = false;           // a non-empty configuration arrived
    std::string marketlink;       // opened when the picture is tapped (field 0)
    int ciz = 0;                  // 1: lay the sprite out in the next frame
    int cizbutton = 0;            // 1: the close button may be drawn
    pf::Ref<pf::ScreenSprite> sprite_;
    pf::Rect sceneRect_;  // the sprite's rectangle as the scene gave it
    int layouts_ = 0;     // the picture's layouts this visit (the second centres it)
};
