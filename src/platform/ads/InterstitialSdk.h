#pragma once
// Stand-in for the phone platform's interstitial-ad SDK.
//
// A load completes after a delay of real time (the SDK works in the background, also while the game
// is paused): "interstitialLoadSeconds" in config/game.json, 1 s by default. With
// "interstitialLoadFails" set to "true" every load fails instead. A shown interstitial covers the
// screen until the player closes it (in a window: a placeholder with a close button). Every call is
// recorded in the dump's "ads" list.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pf {

class Interstitial {
  public:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };
    int id = 0;  // 1, 2, ... in order of creation in this run
    std::string adUnitId;
    State state = State::Created;
    double loadDoneAt = 0;  // real time, seconds
    static const char* stateName(State s);
};

/// The game's handle on an interstitial; empty until one is created.
using InterstitialHandle = std::shared_ptr<Interstitial>;

/// An ad request; the game builds it with nothing set.
struct AdRequest {
    bool empty = true;
};

class InterstitialSdk {
  public:
    static InterstitialHandle create(const std::string& adUnitId);
    static AdRequest buildRequest();
    /// Starts loading in the background; an interstitial that is already loaded stays so.
    static void load(const InterstitialHandle& ad, const AdRequest& request);
    static bool isLoaded(const InterstitialHandle& ad);
    /// Shows a loaded interstitial over the screen; an unloaded one is not shown.
    static void show(const InterstitialHandle& ad);

    // --- Platform side
    // ----------------------------------------------------------------------------
    /// Completes loads whose delay is over (called once per frame, and on every query).
    static void poll();
    /// The interstitial on screen, or nullptr.
    static Interstitial* showing();
    /// The player closes the interstitial on screen.
    static void close();
    /// Back to a fresh process (tests).
    static void reset();
};

/// How a handle appears in the dump: null, or its id, ad unit id and state.
nlohmann::json describeInterstitial(const InterstitialHandle& ad);

}  // namespace pf
