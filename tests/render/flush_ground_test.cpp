// The ground and what lies flush on it, through the offscreen window: a road a centimetre above
// the grass still covers it far away (the two faces are close in depth there; the lower one is
// pushed back in depth, not forwards), and though it casts no shadow it still takes the shadow
// of what stands beside it.

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

using testsupport::Picture;

const uint8_t* at(const Picture& p, int x, int y) {
    return &p.px[(static_cast<size_t>(y) * p.w + x) * 4];
}

// Grass is green above all; the asphalt is grey, its channels close together.
bool grassy(const uint8_t* c) {
    return c[1] > c[0] + 25 && c[1] > c[2] + 25;
}

int brightness(const uint8_t* c) {
    return c[0] + c[1] + c[2];
}

TEST(FlushGround, TheRoadCoversTheGrassFarAwayAndTakesShadows) {
    const auto dir = testsupport::tempDir();
    const auto picture = dir / "flush.png";
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") +
        TRUCKGAME_BINARY + "' --scenes '" + testsupport::fixtures("render") +
        "' --scene flush --frames 3 --size 320x180 --data-dir '" + (dir / "data").string() +
        "' --screenshot '" + picture.string() + "' 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    Picture p;
    ASSERT_TRUE(p.load(picture));
    ASSERT_EQ(p.w, 320);

    // The first row of ground below the sky at the centre, then the road ahead: 200 m and more
    // away, where its face and the grass's a centimetre below are one depth value apart.
    int horizon = -1;  // the sky is blue above all; the road and the grass are not
    for (int y = 0; y < p.h && horizon < 0; ++y)
        if (at(p, 160, y)[2] < at(p, 160, y)[0] + 30) horizon = y;
    ASSERT_GT(horizon, 40);
    for (int y = horizon + 1; y <= horizon + 12; ++y)
        for (int x = 158; x <= 162; ++x)
            EXPECT_FALSE(grassy(at(p, x, y)))
                << "grass shows through the road at " << x << "," << y;

    // The tower's shadow across the road's left half, 20 m ahead: darker than the sunlit right
    // half in the same row.
    double darkest = 1;
    for (int y = horizon + 8; y <= horizon + 20; ++y)
        darkest = std::min(
            darkest, static_cast<double>(brightness(at(p, 152, y))) / brightness(at(p, 168, y)));
    EXPECT_LT(darkest, 0.8);
}

}  // namespace
