#include "ads/AdvertisementManager.h"
#include "ads/AdvertisementManagerkapat.h"
#include "ads/a_reklamgoster.h"
#include "ads/a_reklamiste.h"
#include "platform/core/Reflection.h"

// The ads subsystem's components and their fields, one line per class.

void registerAdsComponents(pf::TypeRegistry& r) {
    r.add<AdvertisementManager>("AdvertisementManager");
    r.add<AdvertisementManagerkapat>("AdvertisementManagerkapat");
    r.add<a_reklamiste>("a_reklamiste");
    r.add<a_reklamgoster>("a_reklamgoster");
    pf::Statics::add("a_reklamiste.reklamObjesi",
                     [] { return pf::describeInterstitial(a_reklamiste::reklamObjesi); });
}
