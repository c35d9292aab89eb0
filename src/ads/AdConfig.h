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
