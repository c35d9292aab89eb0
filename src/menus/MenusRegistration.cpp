#include "menus/k_cikis.h"
#include "menus/k_digersayfa.h"
#include "menus/k_dilsecimi.h"
#include "menus/k_dilsecimiilk.h"
#include "menus/k_fps_goster.h"
#include "menus/k_girissayfasi.h"
#include "menus/k_yaziyaz.h"
#include "menus/tanitim.h"
#include "menus/z_anasayfa.h"
#include "menus/z_kamyonindir.h"
#include "menus/z_mainmenu_dizayn.h"
#include "menus/z_oncekki.h"
#include "menus/z_sonraki.h"
#include "menus/z_yazicozunurluk.h"
#include "platform/core/Reflection.h"

// The menus subsystem's components and their fields, one line per class.

void registerMenusComponents(pf::TypeRegistry& r) {
    r.add<z_mainmenu_dizayn>("z_mainmenu_dizayn").field("tipoBoton", &z_mainmenu_dizayn::tipoBoton);
    r.add<z_sonraki>("z_sonraki");
    r.add<z_oncekki>("z_oncekki");
    r.add<k_digersayfa>("k_digersayfa").field("hangisi", &k_digersayfa::hangisi);
    r.add<k_dilsecimiilk>("k_dilsecimiilk")
        .field("yazi", &k_dilsecimiilk::yazi)
        .field("yazieng", &k_dilsecimiilk::yazieng)
        .field("yazitr", &k_dilsecimiilk::yazitr)
        .field("btnTexture_eng", &k_dilsecimiilk::btnTexture_eng)
        .field("btnTexture_tr", &k_dilsecimiilk::btnTexture_tr);
    r.add<k_dilsecimi>("k_dilsecimi")
        .field("btnTexture_tr", &k_dilsecimi::btnTexture_tr)
        .field("yazi", &k_dilsecimi::yazi)
        .field("btnTexture_eng", &k_dilsecimi::btnTexture_eng);
    r.add<k_girissayfasi>("k_girissayfasi")
        .field("kamyon", &k_girissayfasi::kamyon)
        .field("menu", &k_girissayfasi::menu)
        .field("yuklen", &k_girissayfasi::yuklen)
        .field("tipoBotonn", &k_girissayfasi::tipoBotonn)
        .field("karar", &k_girissayfasi::karar);
    r.add<k_yaziyaz>("k_yaziyaz").field("login", &k_yaziyaz::login).field("pano", &k_yaziyaz::pano);
    r.add<z_anasayfa>("z_anasayfa")
        .field("hangidil", &z_anasayfa::hangidil)
        .field("oyna", &z_anasayfa::oyna)
        .field("dil", &z_anasayfa::dil)
        .field("more", &z_anasayfa::more)
        .field("cikis", &z_anasayfa::cikis)
        .field("kararver", &z_anasayfa::kararver);
    r.add<k_cikis>("k_cikis")
        .field("karar", &k_cikis::karar)
        .field("durum", &k_cikis::durum)
        .field("say", &k_cikis::say)
        .field("iconn", &k_cikis::iconn)
        .field("face", &k_cikis::face)
        .field("genislik", &k_cikis::genislik);
    r.add<tanitim>("tanitim")
        .field("btnTexture", &tanitim::btnTexture)
        .field("tanitimTexture", &tanitim::tanitimTexture)
        .field("dokunTexture", &tanitim::dokunTexture)
        .field("elemanlar", &tanitim::elemanlar)
        .field("goster", &tanitim::goster);
    r.add<z_kamyonindir>("z_kamyonindir");
    r.add<z_yazicozunurluk>("z_yazicozunurluk");
    r.add<k_fps_goster>("k_fps_goster")
        .field("updateInterval", &k_fps_goster::updateInterval)
        .field("accum", &k_fps_goster::accum)
        .field("frames", &k_fps_goster::frames)
        .field("timeleft", &k_fps_goster::timeleft);
}
