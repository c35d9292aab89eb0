#include "ads/a_reklamgoster.h"

#include "ads/AdConfig.h"
#include "ads/a_reklamiste.h"
#include "progress/SettingsKeys.h"

void a_reklamgoster::start() {
    // Default 0 here, not 1 as the loader: an absent counter shows nothing. A failed read counts
    // as the first attempt.
    k_carpmasayisi = pf::Settings::tryGetInt(keys::kAttempts, 0).value_or(1);
    if (adconfig::interstitialAttempt(k_carpmasayisi)) startRoutine(ReklamiGoster());
}

pf::Routine a_reklamgoster::ReklamiGoster() {
    for (;;) {
        // Read anew every frame: a later load replaces the shared handle.
        if (!a_reklamiste::reklamObjesi) co_return;
        if (pf::InterstitialSdk::isLoaded(a_reklamiste::reklamObjesi)) {
            pf::InterstitialSdk::show(a_reklamiste::reklamObjesi);
            co_return;
        }
        co_await pf::nextFrame();
    }
}
