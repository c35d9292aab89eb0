// The countdown sits whole on the screen, its seconds beside the clock and inside the picture, on
// the screen shapes phones have.

#include <gtest/gtest.h>

#include "support/RunGame.h"

using nlohmann::json;

TEST(CountdownLayout, WholeAndApartFrom4By3To20By9) {
    for (const char* size : {"1440x1080", "1920x1080", "2160x1080", "2340x1080", "2400x1080",
                             "1024x768", "1280x720"}) {
        SCOPED_TRACE(size);
        const auto r =
            testsupport::runGame({"--scene", "level_1", "--size", size, "--frames", "2"});
        ASSERT_EQ(r.status, 0) << r.err;
        const float W = r.dump["screen"][0], H = r.dump["screen"][1];
        const json q = testsupport::object(r.dump, "Timer")["sprite"]["screenRect"];
        const float x = q[0], y = q[1], w = q[2], h = q[3];
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + w, W);
        EXPECT_LE(y + h, H) << "the countdown's top is cut off";
        const json l = testsupport::object(r.dump, "TimerLabel")["label"];
        const float cx = l["screenPosition"][0].get<float>() + l["pixelOffset"][0].get<float>();
        const float cy = l["screenPosition"][1].get<float>() + l["pixelOffset"][1].get<float>();
        const float font = l["fontSize"];
        // "60": about 0.6 of the font size per digit. The clock takes the picture's left part.
        EXPECT_GE(cx - 0.6f * font, x + 0.38f * w) << "the seconds overlap the clock";
        EXPECT_LE(cx + 0.6f * font, x + w);
        EXPECT_GE(cy - 0.5f * font, y);
        EXPECT_LE(cy + 0.5f * font, y + h);
    }
}
