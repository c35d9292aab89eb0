/*
 * Puts a loading ad into a static handle, which a_reklamgoster polls frame by frame until it can
 * show it.
 */
#include "ads/a_reklamiste.h"

#include "ads/AdConfig.h"
#include "platform/core/Reflection.h"
#include "progress/SettingsKeys.h"

void a_reklamiste::start() {
    // A failed read (a string under the key) counts as the first attempt.
    ty_carp = pf::Settings::tryGetInt(keys::kAttempts, 1).value_or(1);
    // On attempts 2, 4 and 6 onward the shared handle keeps whatever an earlier load left in it.
    if (!adconfig::interstitialAttempt(ty_carp)) return;
    reklamObjesi = pf::InterstitialSdk::create(adconfig::interstitialAdUnitId());
    const pf::AdRequest request = pf::InterstitialSdk::buildRequest();
    pf::InterstitialSdk::load(reklamObjesi, request);
}

void a_reklamiste::fields(pf::TypeBuilder<a_reklamiste>& t) {
    t.staticValue("reklamObjesi", &reklamObjesi,
                  [] { return pf::describeInterstitial(reklamObjesi); });
}
