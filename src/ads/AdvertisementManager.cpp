/*
 * Hands the publisher id from the config to the banner plugin together with its placement, and
 * enables the banner only after that set-up.
 */
#include "ads/AdvertisementManager.h"

#include "ads/AdConfig.h"
#include "platform/ads/BannerPlugin.h"
#include "platform/core/Log.h"

void AdvertisementManager::start() {
    pf::Log::info("AdvertisementManager: banner set-up");
    pf::BannerPlugin::setup(adconfig::bannerPublisherId(), pf::BannerSize::IABBanner,
                            pf::BannerOrientation::Horizontal, pf::Gravity::kBottom,
                            pf::Gravity::kCenterHorizontal, /*testMode=*/false,
                            pf::BannerEntryAnimation::SlideInLeft, pf::BannerExitAnimation::FadeOut,
                            pf::BannerDebugLevel::Low);
    // Set-up runs first so that enabling acts on a configured banner.
    pf::BannerPlugin::enable();
}
