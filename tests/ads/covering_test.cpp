// A shown interstitial in a window covers the game as the advertiser's screen covers a phone's
// app: the level stands still beneath it (the countdown keeps its seconds), and the click on its
// close button reaches nothing beneath (the camera button lies under it).

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/RunGame.h"

using nlohmann::json;

namespace {

json windowed(int frames, const json& events) {
    const auto dir = testsupport::tempDir();
    std::ofstream(dir / "input.json") << json{{"events", events}}.dump();
    const std::string cmd = std::string(
                                "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
                                "ASAN_OPTIONS=detect_leaks=0 '") +
                            TRUCKGAME_BINARY + "' --scene level_1 --size 1280x720 --frames " +
                            std::to_string(frames) + " --data-dir '" + (dir / "data").string() +
                            "' --input '" + (dir / "input.json").string() +
                            // a screenshot run steps every frame by --dt: repeatable timing
                            "' --screenshot '" + (dir / "shot.png").string() + "' --dump '" +
                            (dir / "dump.json").string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "dump.json");
    return json::parse(in, nullptr, false);
}

json cameraFields(const json& dump) {
    for (auto& o : dump["objects"])
        for (auto& c : o["components"])
            if (c["type"] == "k_CameraControlyeni") return c["fields"];
    return nullptr;
}

TEST(CoveringInterstitial, TheLevelStandsStillAndTheCloseClickGoesNowhereElse) {
    // After the interstitial has loaded (1 s), pause and "Restart Game": the restart shows it
    // (attempt 0 of "carpmazxt") over the level started afresh.
    json events = json::array();
    for (auto& e : testsupport::mouseClick(90, 53, 664)) events.push_back(e);   // pause
    for (auto& e : testsupport::mouseClick(95, 640, 360)) events.push_back(e);  // "Restart Game"
    const json covered = windowed(300, events);
    ASSERT_FALSE(covered["adsState"]["interstitialShowing"].is_null());
    EXPECT_LT(covered["time"].get<double>(), 2.0) << "game time ran on beneath the interstitial";

    // Its close button (top right) lies over the level's camera button.
    for (auto& e : testsupport::mouseClick(150, 1225, 665)) events.push_back(e);
    const json closed = windowed(170, events);
    EXPECT_TRUE(closed["adsState"]["interstitialShowing"].is_null());
    EXPECT_EQ(cameraFields(closed), cameraFields(covered)) << "the close click reached the camera";
}

TEST(CoveringInterstitial, APadClosesItThroughTheMenuFocus) {
    // The same restart by the pad: Start pauses, the focus walks down to "Restart Game", A; once
    // the interstitial is up, a push lands the focus on its close button (the only button shown)
    // and A closes it.
    auto pad = [](int frame, const char* b, bool down) {
        return json{
            {"frame", frame}, {"type", "pad"}, {"button", b}, {"action", down ? "down" : "up"}};
    };
    json events = json::array({{{"frame", 1}, {"type", "pad"}, {"connected", 1}}});
    int f = 90;
    for (const char* b : {"Start", "DpadDown", "DpadDown", "A"}) {
        events.push_back(pad(f, b, true));
        events.push_back(pad(f + 2, b, false));
        f += 6;
    }
    const json covered = windowed(140, events);
    ASSERT_FALSE(covered["adsState"]["interstitialShowing"].is_null());
    for (const char* b : {"DpadDown", "A"}) {
        events.push_back(pad(f + 40, b, true));
        events.push_back(pad(f + 42, b, false));
        f += 6;
    }
    const json closed = windowed(200, events);
    EXPECT_TRUE(closed["adsState"]["interstitialShowing"].is_null())
        << "a player with only a pad is kept under the interstitial";
    EXPECT_EQ(cameraFields(closed), cameraFields(covered)) << "the close press reached the camera";
}

}  // namespace
