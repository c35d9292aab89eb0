#include "platform/ads/AdsModule.h"
#include "platform/ads/BannerPlugin.h"
#include "platform/ads/InterstitialSdk.h"
#include "platform/ads/VideoAdSdk.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

// The advertising stand-ins' hooks into the frame loop: loads complete between frames, the dump
// shows what is on screen.

namespace pf {

namespace {

/// Where the banner's placeholder goes on a W x H screen, in GUI coordinates (origin top-left).
Rect bannerRect(int W, int H) {
    int w = 0, h = 0;
    BannerPlugin::pixelSize(w, h);
    if (w <= 0 || w > W) w = W;  // the device-decided size spans the screen
    const int v = BannerPlugin::verticalPosition(), g = BannerPlugin::horizontalPosition();
    float x = static_cast<float>(W - w) / 2.0f, y = static_cast<float>(H - h);
    if (v == Gravity::kTop)
        y = 0;
    else if (v == Gravity::kCenterVertical)
        y = static_cast<float>(H - h) / 2.0f;
    if (g == Gravity::kLeft)
        x = 0;
    else if (g == Gravity::kRight)
        x = static_cast<float>(W - w);
    return {x, y, static_cast<float>(w), static_cast<float>(h)};
}

class AdsModule : public EngineModule {
  public:
    explicit AdsModule(bool headless) : headless_(headless) {}
    void beginFrame() override { InterstitialSdk::poll(); }
    // Drawn at the end of the GUI pass (the ads module comes before the ui module, whose guiEnd
    // closes the pass), so the placeholders lie over the game's own controls. Headless runs show
    // nothing; the dump's "adsState" says what would be on screen.
    void guiEnd() override {
        if (headless_) return;
        const int W = Input::screenWidth(), H = Input::screenHeight();
        // The placeholders are the SDK's own pictures: opaque whatever colours the game left set.
        const Color tint = Gui::color(), background = Gui::backgroundColor();
        Gui::color() = Color{1, 1, 1, 1};
        Gui::backgroundColor() = Color{0.35f, 0.35f, 0.4f, 1};
        if (BannerPlugin::visible()) Gui::box(bannerRect(W, H), "Ad");
        if (InterstitialSdk::showing()) {
            Gui::box(Rect{0, 0, static_cast<float>(W), static_cast<float>(H)}, "Advertisement");
            const float side = static_cast<float>(H) / 8.0f;
            Gui::setNextAnswer(true);  // the card's only way out: Escape and B close it too
            if (Gui::button(Rect{static_cast<float>(W) - side - 10.0f, 10.0f, side, side}, "X"))
                InterstitialSdk::close();
        }
        Gui::color() = tint;
        Gui::backgroundColor() = background;
    }
    // Windowed runs only: headless runs have no screen to cover and go on frame by frame.
    bool coversGame() const override { return !headless_ && InterstitialSdk::showing(); }
    void dump(nlohmann::json& out) override {
        Interstitial* on = InterstitialSdk::showing();
        out["adsState"] = {{"banner", BannerPlugin::state()},
                           {"interstitialShowing", on ? nlohmann::json(on->id) : nlohmann::json()},
                           {"videoInitialized", VideoAdSdk::isInitialized()}};
    }

  private:
    bool headless_;
};

}  // namespace

std::unique_ptr<EngineModule> makeAdsModule(bool headless) {
    // The plugins' state belongs to the run of the game.
    BannerPlugin::reset();
    InterstitialSdk::reset();
    VideoAdSdk::reset();
    return std::make_unique<AdsModule>(headless);
}

}  // namespace pf
