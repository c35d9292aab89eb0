#pragma once
// The maker's advertising identifiers, from config/game.json; the fallbacks are placeholders
// that no ad network accepts.

#include <string>

#include "platform/core/Config.h"

namespace adconfig {

inline std::string bannerPublisherId() {
    return pf::Config::get("bannerPublisherId", "ca-app-pub-0000000000000000");
}
inline std::string interstitialAdUnitId() {
    return pf::Config::get("interstitialAdUnitId", "ca-app-pub-0000000000000000/0000000000");
}
inline std::string videoAdGameId() {
    return pf::Config::get("videoAdGameId", "0000000");
}

/// The attempt counter values on which an interstitial is requested and shown: 1st, 3rd, 5th.
inline bool interstitialAttempt(int attempt) {
    return attempt == 1 || attempt == 3 || attempt == 5;
}

}  // namespace adconfig

namespace adconfig {

/// Where the remote promotion's text lives (an http address on the maker's web server); empty:
/// there is no promotion, and nothing is fetched.
inline std::string promotionConfigAddress() {
    return pf::Config::get("promotionConfigUrl", "http://promo.example.invalid/promotion.txt");
}
/// The app store's web host.
inline std::string storeWebHost() {
    return pf::Config::get("store_web_host", "play.google.com");
}
inline std::string privacyPolicyAddress() {
    return pf::Config::get("privacyPolicyUrl", "http://www.example.com/privacy-policy.html");
}
/// This game's own package id in the store.
inline std::string gamePackageId() {
    return pf::Config::get("gamePackageId", "com.example.truckgame");
}

}  // namespace adconfig
