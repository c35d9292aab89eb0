/*
 * Keeps one banner's state for the whole process and answers queries from it. Each call that
 * changes the banner is recorded first, even when it then has no effect; queries and reset() leave
 * no record. setup() must come before enable(). Being enabled and being hidden are separate flags,
 * and visible() combines them, so hide() followed by show() brings an enabled banner back without
 * another enable().
 */
#include "platform/ads/BannerPlugin.h"

#include <nlohmann/json.hpp>

#include "platform/ads/AdsRecord.h"

namespace pf {

namespace {
struct BannerState {
    bool setUp = false, enabled = false, hidden = false;
    std::string publisherId;
    BannerSize size = BannerSize::Banner;
    int vertical = Gravity::kBottom, horizontal = Gravity::kCenterHorizontal;
};
// Created on first use and shared by all methods; reset() assigns over it, so the object itself
// stays in place.
BannerState& st() {
    static BannerState s;
    return s;
}
}  // namespace

void BannerPlugin::setup(const std::string& publisherId, BannerSize size,
                         BannerOrientation orientation, int verticalPosition,
                         int horizontalPosition, bool testMode, BannerEntryAnimation entry,
                         BannerExitAnimation exit, BannerDebugLevel debugLevel) {
    recordAdCall("banner.setup", {{"publisherId", publisherId},
                                  {"size", static_cast<int>(size)},
                                  {"orientation", static_cast<int>(orientation)},
                                  {"verticalPosition", verticalPosition},
                                  {"horizontalPosition", horizontalPosition},
                                  {"testMode", testMode},
                                  {"entryAnimation", static_cast<int>(entry)},
                                  {"exitAnimation", static_cast<int>(exit)},
                                  {"debugLevel", static_cast<int>(debugLevel)}});
    // The enabled and hidden flags are left alone, so a second set-up changes a visible banner's
    // size and place at once. Test mode, orientation, animations and debug level are recorded but
    // not kept.
    auto& s = st();
    s.setUp = true;
    s.publisherId = publisherId;
    s.size = size;
    s.vertical = verticalPosition;
    s.horizontal = horizontalPosition;
}

void BannerPlugin::enable() {
    recordAdCall("banner.enable");
    // An early call is not remembered: after enable() and then setup(), the banner stays off until
    // enable() is called again.
    if (st().setUp) st().enabled = true;
}

void BannerPlugin::disable() {
    recordAdCall("banner.disable");
    // The hidden flag survives this: after hide(), disable() and enable(), the banner is still not
    // visible.
    st().enabled = false;
}

void BannerPlugin::hide() {
    recordAdCall("banner.hide");
    st().hidden = true;
}

void BannerPlugin::show() {
    recordAdCall("banner.show");
    st().hidden = false;
}

void BannerPlugin::reposition(int verticalPosition, int horizontalPosition) {
    recordAdCall("banner.reposition", {{"verticalPosition", verticalPosition},
                                       {"horizontalPosition", horizontalPosition}});
    // Accepted before a set-up too, but setup() then overwrites both values.
    st().vertical = verticalPosition;
    st().horizontal = horizontalPosition;
}

bool BannerPlugin::isSetUp() {
    return st().setUp;
}
bool BannerPlugin::visible() {
    return st().enabled && !st().hidden;
}
int BannerPlugin::verticalPosition() {
    return st().vertical;
}
int BannerPlugin::horizontalPosition() {
    return st().horizontal;
}

// Before a set-up this gives the default 320 x 50. There is no default case, so a value outside
// the enum would leave both arguments untouched; callers should initialise them.
void BannerPlugin::pixelSize(int& width, int& height) {
    switch (st().size) {
        case BannerSize::Banner:
            width = 320, height = 50;
            break;
        case BannerSize::IABMediumRectangle:
            width = 300, height = 250;
            break;
        case BannerSize::IABBanner:
            width = 468, height = 60;
            break;
        case BannerSize::IABLeaderboard:
            width = 728, height = 90;
            break;
        case BannerSize::SmartBanner:
            // Zero means "as wide as the screen": bannerRect() in the ads module replaces it,
            // giving 1280 x 50 on a 1280-pixel screen.
            width = 0, height = 50;
            break;  // full width
    }
}

nlohmann::json BannerPlugin::state() {
    const auto& s = st();
    return {
        {"setUp", s.setUp}, {"enabled", s.enabled}, {"hidden", s.hidden}, {"visible", visible()}};
}

void BannerPlugin::reset() {
    st() = BannerState{};
}

}  // namespace pf
