#include "ads/AdvertisementManager.h"
#include "ads/AdvertisementManagerkapat.h"
#include "ads/a_reklamgoster.h"
#include "ads/a_reklamiste.h"
#include "ads/debe.h"
#include "ads/facegit.h"
#include "platform/core/Reflection.h"

// The ads subsystem's components, one line per class (each describes its own fields).

void registerAdsComponents(pf::TypeRegistry& r) {
    r.add<AdvertisementManager>("AdvertisementManager");
    r.add<AdvertisementManagerkapat>("AdvertisementManagerkapat");
    r.add<a_reklamiste>("a_reklamiste");
    r.add<a_reklamgoster>("a_reklamgoster");
    r.add<debe>("debe");
    r.add<facegit>("facegit");
}
