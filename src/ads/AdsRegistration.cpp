#include "ads/AdvertisementManager.h"
#include "ads/AdvertisementManagerkapat.h"
#include "ads/a_reklamgoster.h"
#include "ads/a_reklamiste.h"
#include "ads/debe.h"
#include "ads/facegit.h"
#include "platform/core/Reflection.h"

// The ads subsystem's components and their fields, one line per class.

void registerAdsComponents(pf::TypeRegistry& r) {
    r.add<AdvertisementManager>("AdvertisementManager");
    r.add<AdvertisementManagerkapat>("AdvertisementManagerkapat");
    r.add<a_reklamiste>("a_reklamiste");
    r.add<a_reklamgoster>("a_reklamgoster");
    pf::Statics::add("a_reklamiste.reklamObjesi",
                     [] { return pf::describeInterstitial(a_reklamiste::reklamObjesi); });
    r.add<debe>("debe")
        .field("elemanlar", &debe::elemanlar)
        .field("url", &debe::url)
        .field("yonlendirme", &debe::yonlendirme)
        .field("direklink", &debe::direklink)
        .field("direk", &debe::direk)
        .field("durum", &debe::durum)
        .field("marketlink", &debe::marketlink)
        .field("ciz", &debe::ciz)
        .field("cizbutton", &debe::cizbutton)
        .field("btnTexture", &debe::btnTexture);
    pf::Statics::add("debe.goster", [] { return debe::goster; });
    r.add<facegit>("facegit").field("kararver", &facegit::kararver);
}
