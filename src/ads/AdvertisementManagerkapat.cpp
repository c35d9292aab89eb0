/*
 * Disables the shared banner plugin as the component starts.
 */
#include "ads/AdvertisementManagerkapat.h"

#include "platform/ads/BannerPlugin.h"

void AdvertisementManagerkapat::start() {
    pf::BannerPlugin::disable();
}
