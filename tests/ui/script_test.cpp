// The input script of headless runs reaches the input model as a player's input would: keys drive
// the axes, the mouse is touch 0 on a desktop unless --no-mouse-touch, and never on a phone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RunGame.h"

using testsupport::fixtures;
using testsupport::runGame;

namespace {

TEST(InputScript, KeysDriveTheAxesInTheDump) {
    const nlohmann::json script = {
        {"events",
         {{{"frame", 0}, {"type", "key"}, {"key", "W"}, {"action", "down"}},
          {{"frame", 0}, {"type", "key"}, {"key", "Left"}, {"action", "down"}},
          {{"frame", 5}, {"type", "key"}, {"key", "Left"}, {"action", "up"}}}}};
    auto r = runGame({"--scenes", fixtures("ui"), "--scene", "empty", "--frames", "10"}, script);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto& in = r.dump["input"];
    EXPECT_NEAR(in["axes"]["Vertical"].get<float>(), 0.5f, 1e-4);    // 10 frames of 1/60 s at 3/s
    EXPECT_NEAR(in["axes"]["Horizontal"].get<float>(), 0.0f, 1e-4);  // 5 frames out, 5 back
    EXPECT_EQ(in["keys"], nlohmann::json::array({"W"}));
}

TEST(InputScript, MouseIsTouchZeroOnDesktopUnlessTurnedOff) {
    const nlohmann::json script = {
        {"events",
         {{{"frame", 0},
           {"type", "mouse"},
           {"action", "down"},
           {"button", 0},
           {"x", 300},
           {"y", 200}},
          {{"frame", 1}, {"type", "mouse"}, {"action", "move"}, {"x", 320}, {"y", 210}}}}};
    struct Case {
        std::vector<std::string> extra;
        const char* phase;  // of touch 0 after two frames, or nullptr for no touch
    };
    for (const Case& c : {Case{{}, "moved"}, Case{{"--no-mouse-touch"}, nullptr},
                          Case{{"--platform", "android"}, nullptr},
                          Case{{"--platform", "editor-windows"}, "moved"}}) {
        std::vector<std::string> args = {"--scenes", fixtures("ui"), "--scene",
                                         "empty",    "--frames",     "2"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        auto r = runGame(args, script);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto& touches = r.dump["input"]["touches"];
        const std::string what = c.extra.empty() ? "desktop" : c.extra.back();
        EXPECT_EQ(r.dump["input"]["mouseButton0"], true) << what;
        if (!c.phase) {
            EXPECT_TRUE(touches.empty()) << what;
            continue;
        }
        ASSERT_EQ(touches.size(), 1u) << what;
        EXPECT_EQ(touches[0]["id"], 0);
        EXPECT_EQ(touches[0]["phase"], c.phase) << what;
        EXPECT_EQ(touches[0]["x"], 320);
    }
}

}  // namespace
