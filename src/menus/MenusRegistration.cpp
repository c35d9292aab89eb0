/*
 * Enters the menu components into the type registry, each under a string equal to its class name.
 * A new menu component needs its header included above and its own add line in the function.
 */
#include "menus/k_cikis.h"
#include "menus/k_digersayfa.h"
#include "menus/LanguageLabel.h"
#include "menus/BackKeyTarget.h"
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

// The menus subsystem's components, one line per class (each describes its own fields).

void registerMenusComponents(pf::TypeRegistry& r) {
    // The string is a literal separate from the template argument, so renaming a class leaves its
    // registered name as it was; data that refers to the type by name depends on that string.
    r.add<z_mainmenu_dizayn>("z_mainmenu_dizayn");
    r.add<z_sonraki>("z_sonraki");
    r.add<z_oncekki>("z_oncekki");
    r.add<k_digersayfa>("k_digersayfa");
    r.add<LanguageLabel>("LanguageLabel");
    r.add<BackKeyTarget>("BackKeyTarget");
    r.add<k_dilsecimiilk>("k_dilsecimiilk");
    r.add<k_dilsecimi>("k_dilsecimi");
    r.add<k_girissayfasi>("k_girissayfasi");
    r.add<k_yaziyaz>("k_yaziyaz");
    r.add<z_anasayfa>("z_anasayfa");
    r.add<k_cikis>("k_cikis");
    r.add<tanitim>("tanitim");
    r.add<z_kamyonindir>("z_kamyonindir");
    r.add<z_yazicozunurluk>("z_yazicozunurluk");
    r.add<k_fps_goster>("k_fps_goster");
}
