// The headless runner: input scripts by frame, and the fields of the dump that tests build on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RunGame.h"

using testsupport::fixtures;
using testsupport::runGame;

namespace {

// Every case replays the same script in a fresh run and differs only in how many frames it runs,
// so the dump shows the touch as the last frame left it.
TEST(Runner, TouchPhasesFollowTheScriptFrameByFrame) {
    const nlohmann::json script = {
        {"events",
         {{{"frame", 0}, {"type", "touch"}, {"id", 3}, {"phase", "began"}, {"x", 100}, {"y", 50}},
          {{"frame", 2}, {"type", "touch"}, {"id", 3}, {"phase", "moved"}, {"x", 120}, {"y", 60}},
          {{"frame", 3},
           {"type", "touch"},
           {"id", 3},
           {"phase", "ended"},
           {"x", 120},
           {"y", 60}}}}};
    struct Case {
        int frames;
        const char* phase;  // nullptr: no touch at all
        float x;
    };
    // Frames count from 0, so a run of N frames ends with frame N-1. Two frames end on frame 1,
    // which has no event: the finger is still down and reads "stationary" at x = 100. The "ended"
    // of frame 3 shows after four frames and the touch is gone after five.
    for (Case c : {Case{1, "began", 100}, Case{2, "stationary", 100}, Case{3, "moved", 120},
                   Case{4, "ended", 120}, Case{5, nullptr, 0}}) {
        auto r = runGame({"--scenes", fixtures("core"), "--scene", "empty", "--frames",
                          std::to_string(c.frames), "--no-mouse-touch"},
                         script);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto& touches = r.dump["input"]["touches"];
        if (!c.phase) {
            EXPECT_TRUE(touches.empty()) << c.frames;
            continue;
        }
        // Stops the test here on a wrong count, since the checks below index the first touch.
        ASSERT_EQ(touches.size(), 1u) << c.frames;
        EXPECT_EQ(touches[0]["id"], 3);
        EXPECT_EQ(touches[0]["phase"], c.phase) << "after " << c.frames << " frames";
        EXPECT_FLOAT_EQ(touches[0]["x"].get<float>(), c.x);
    }
}

TEST(Runner, DumpCarriesTheStateTestsReadBack) {
    auto r = runGame({"--scenes", fixtures("core"), "--scene", "plain", "--frames", "30", "--size",
                      "800x600", "--platform", "android", "--dt", "0.05"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto& d = r.dump;
    EXPECT_EQ(d["scene"], "plain");
    EXPECT_EQ(d["frame"], 30);
    // 30 frames of 0.05 s make 1.5 s; the tolerance leaves room for rounding in the sum.
    EXPECT_NEAR(d["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(d["platform"], "android");
    EXPECT_EQ(d["screen"], nlohmann::json::array({800, 600}));
    ASSERT_EQ(d["scenes"].size(), 1u);
    EXPECT_EQ(d["scenes"][0]["name"], "plain");
    // This is the frame at which the scene was opened, not the frame count of the run checked
    // above.
    EXPECT_EQ(d["scenes"][0]["frame"], 0);
    for (const char* key : {"settings", "log", "urls", "ads", "statics", "objects"})
        EXPECT_TRUE(d.contains(key)) << key;
    auto referrer = testsupport::object(d, "Referrer");
    ASSERT_FALSE(referrer.is_null());
    EXPECT_EQ(referrer["position"], nlohmann::json::array({1, 2, 3}));
    EXPECT_TRUE(referrer["active"].get<bool>());
    EXPECT_EQ(referrer["tag"], "Player");
    auto child = testsupport::object(d, "Child");
    ASSERT_FALSE(child.is_null());
    // An object switched off by its own flag is still listed in the dump, with its world position.
    EXPECT_FALSE(child["activeOwn"].get<bool>());
    EXPECT_EQ(child["position"], nlohmann::json::array({1, 2, 3}));
}

}  // namespace
