#pragma once
// Stand-in for the phone platform's banner-ad plugin. It keeps its state (set up, enabled) for the
// whole run, across scene loads, as the real plugin does. Every call is recorded in the dump's
// "ads" list; in a window an enabled banner is drawn as a placeholder strip where it was placed.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pf {

/// The plugin's codes, with their numeric values as the plugin defines them.
enum class BannerSize {
    Banner = 0,
    IABMediumRectangle = 1,
    IABBanner = 2,
    IABLeaderboard = 3,
    SmartBanner = 4
};
enum class BannerOrientation { Vertical = 0, Horizontal = 1 };
enum class BannerEntryAnimation { SlideInLeft = 0, FadeIn = 1 };
enum class BannerExitAnimation { SlideOutRight = 0, FadeOut = 1 };
enum class BannerDebugLevel { None = 0, Low = 1, High = 2 };

/// The phone platform's layout-gravity codes used for the banner's position.
namespace Gravity {
inline constexpr int kTop = 48;
inline constexpr int kBottom = 80;
inline constexpr int kLeft = 3;
inline constexpr int kRight = 5;
inline constexpr int kCenterHorizontal = 1;
inline constexpr int kCenterVertical = 16;
}  // namespace Gravity

class BannerPlugin {
  public:
    static void setup(const std::string& publisherId, BannerSize size,
                      BannerOrientation orientation, int verticalPosition, int horizontalPosition,
                      bool testMode, BannerEntryAnimation entry, BannerExitAnimation exit,
                      BannerDebugLevel debugLevel);
    /// Shows the banner that was set up (nothing without a set-up).
    static void enable();
    /// Removes the banner.
    static void disable();
    static void hide();
    static void show();
    static void reposition(int verticalPosition, int horizontalPosition);

    // --- State, for the window's placeholder and the dump ---------------------------------------
    static bool isSetUp();
    /// Enabled and not hidden: the placeholder is drawn.
    static bool visible();
    static int verticalPosition();
    static int horizontalPosition();
    /// Placeholder size in pixels for the set-up size (IAB banner: 468 x 60).
    static void pixelSize(int& width, int& height);
    static nlohmann::json state();
    /// Back to a fresh process (tests).
    static void reset();
};

}  // namespace pf
