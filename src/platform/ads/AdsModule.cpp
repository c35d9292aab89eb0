#include "platform/ads/BannerPlugin.h"
#include "platform/ads/InterstitialSdk.h"
#include "platform/ads/VideoAdSdk.h"
#include "platform/app/Engine.h"
#include "platform/core/Reflection.h"

// The advertising stand-ins' hooks into the frame loop: loads complete between frames, the dump
// shows what is on screen.

namespace pf {

namespace {

class AdsModule : public EngineModule {
public:
    void beginFrame() override { InterstitialSdk::poll(); }
    void dump(nlohmann::json& out) override {
        Interstitial* on = InterstitialSdk::showing();
        out["adsState"] = {{"banner", BannerPlugin::state()},
                           {"interstitialShowing", on ? nlohmann::json(on->id) : nlohmann::json()},
                           {"videoInitialized", VideoAdSdk::isInitialized()}};
    }
};

}  // namespace

void installAdsModule(Engine& engine) {
    // The plugins' state belongs to the run of the game.
    BannerPlugin::reset();
    InterstitialSdk::reset();
    VideoAdSdk::reset();
    engine.addModule(std::make_unique<AdsModule>());
}

void registerAdsComponents(TypeRegistry& r) { (void)r; }

}  // namespace pf
