#include "platform/ads/VideoAdSdk.h"

#include "platform/ads/AdsRecord.h"

namespace pf {

namespace {
bool g_initialized = false;
}

void VideoAdSdk::initialize(const std::string& gameId) {
    recordAdCall("video.initialize", {{"gameId", gameId}});
    g_initialized = true;
}

bool VideoAdSdk::isInitialized() {
    return g_initialized;
}

void VideoAdSdk::show() {
    // Without a window there is no video to play; the call is what matters.
    recordAdCall("video.show", {{"initialized", g_initialized}});
}

void VideoAdSdk::reset() {
    g_initialized = false;
}

}  // namespace pf
