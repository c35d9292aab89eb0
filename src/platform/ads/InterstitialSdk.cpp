/*
 * Simulates full-screen ads with a clock instead of a network. create() makes an ad, load() gives
 * it a deadline, and settle() turns it into Loaded or Failed once that has passed; show() and
 * close() move it on and off the screen. poll() settles every ad still held, while isLoaded() and
 * show() settle their own ad first, so their answer does not depend on when poll() last ran.
 */
#include "platform/ads/InterstitialSdk.h"

#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdsRecord.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pf {

namespace {
struct SdkState {
    // Incremented before use, so ids start at 1 and 0 in a record stands for a null handle.
    int lastId = 0;
    // Interstitials the game still holds; a dropped handle simply goes.
    std::vector<std::weak_ptr<Interstitial>> all;
    // A strong reference: the ad on screen stays alive even if the game drops its handle.
    InterstitialHandle onScreen;
};
SdkState& st() {
    static SdkState s;
    return s;
}

// Same tolerance as the routine waits, so a 1 s load at 60 frames a second ends in frame 60.
constexpr double kTimeEpsilon = 1e-6;

double loadSeconds() {
    const std::string text = Config::get("interstitialLoadSeconds", "1");
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "1.5" gives 1.5, while "2s", an empty text and "-1" give 1.
    // Writing the test as !(v >= 0) also rejects NaN, which v < 0 would let through.
    if (end == text.c_str() || *end != '\0' || !(v >= 0)) {
        Log::info("ads: interstitialLoadSeconds '" + text +
                  "' is not a number of seconds; using 1");
        return 1.0;
    }
    return v;
}

bool loadsFail() {
    return Config::get("interstitialLoadFails", "false") == "true";
}

// Changes only an ad that is Loading, so repeated calls are harmless. Whether the load fails is
// read from the configuration here, when it ends, not when it starts.
void settle(Interstitial& ad) {
    if (ad.state == Interstitial::State::Loading &&
        Time::realtimeSinceStartup() + kTimeEpsilon >= ad.loadDoneAt)
        ad.state = loadsFail() ? Interstitial::State::Failed : Interstitial::State::Loaded;
}
}  // namespace

const char* Interstitial::stateName(State s) {
    switch (s) {
        case State::Created:
            return "created";
        case State::Loading:
            return "loading";
        case State::Loaded:
            return "loaded";
        case State::Failed:
            return "failed";
        case State::Showing:
            return "showing";
        case State::Closed:
            return "closed";
    }
    return "?";
}

nlohmann::json describeInterstitial(const InterstitialHandle& ad) {
    if (!ad) return nullptr;
    return {
        {"id", ad->id}, {"adUnitId", ad->adUnitId}, {"state", Interstitial::stateName(ad->state)}};
}

InterstitialHandle InterstitialSdk::create(const std::string& adUnitId) {
    auto ad = std::make_shared<Interstitial>();
    ad->id = ++st().lastId;
    ad->adUnitId = adUnitId;
    st().all.push_back(ad);
    recordAdCall("interstitial.create", {{"adUnitId", adUnitId}, {"id", ad->id}});
    return ad;
}

AdRequest InterstitialSdk::buildRequest() {
    recordAdCall("interstitial.buildRequest");
    return AdRequest{};
}

void InterstitialSdk::load(const InterstitialHandle& ad, const AdRequest& request) {
    recordAdCall("interstitial.load",
                 {{"id", ad ? ad->id : 0}, {"request", request.empty ? "empty" : "custom"}});
    if (!ad) return;
    // A loaded or showing ad is kept as it is. A failed or closed one can be loaded again, and a
    // call during loading restarts the wait.
    if (ad->state == Interstitial::State::Loaded || ad->state == Interstitial::State::Showing)
        return;
    ad->state = Interstitial::State::Loading;
    ad->loadDoneAt = Time::realtimeSinceStartup() + loadSeconds();
}

bool InterstitialSdk::isLoaded(const InterstitialHandle& ad) {
    if (ad) settle(*ad);
    const bool loaded = ad && ad->state == Interstitial::State::Loaded;
    recordAdCall("interstitial.isLoaded", {{"id", ad ? ad->id : 0}, {"result", loaded}});
    return loaded;
}

void InterstitialSdk::show(const InterstitialHandle& ad) {
    recordAdCall("interstitial.show", {{"id", ad ? ad->id : 0}});
    if (!ad) return;
    settle(*ad);
    if (ad->state != Interstitial::State::Loaded) return;
    // One ad at a time: the previous one is closed here without an "interstitial.closed" record,
    // which only close() writes.
    if (st().onScreen) st().onScreen->state = Interstitial::State::Closed;
    ad->state = Interstitial::State::Showing;
    st().onScreen = ad;
}

void InterstitialSdk::poll() {
    auto& all = st().all;
    // Forgets ads whose last handle is gone, so the list does not grow with every create().
    std::erase_if(all, [](const std::weak_ptr<Interstitial>& w) { return w.expired(); });
    for (auto& w : all)
        if (auto ad = w.lock()) settle(*ad);
}

Interstitial* InterstitialSdk::showing() {
    // A borrowed pointer, null when nothing is shown; do not keep it past close(), reset() or the
    // show() of another ad.
    return st().onScreen.get();
}

void InterstitialSdk::close() {
    auto& s = st();
    if (!s.onScreen) return;
    recordAdCall("interstitial.closed", {{"id", s.onScreen->id}});
    s.onScreen->state = Interstitial::State::Closed;
    s.onScreen.reset();
}

void InterstitialSdk::reset() {
    // Ids start at 1 again. Handles the game still holds remain valid, but poll() no longer
    // reaches them.
    st() = SdkState{};
}

}  // namespace pf
