// The rear view drawn: level 2 in a window (SDL's offscreen driver, Mesa's software GL), the
// lever put in reverse, and the inset's rectangle (where the dump's GUI says its frame is) shows
// another picture than the same frame with the lever forward, while the rest of the view stays
// as it was.

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

using nlohmann::json;

struct Shot {
    testsupport::Picture picture;
    json dump;
};

Shot shoot(bool reverse) {
    const auto dir = testsupport::tempDir();
    json events = json::array();
    if (reverse)
        events = {{{"frame", 2}, {"type", "key"}, {"key", "R"}, {"action", "down"}},
                  {{"frame", 3}, {"type", "key"}, {"key", "R"}, {"action", "up"}}};
    std::ofstream(dir / "input.json") << json{{"events", events}}.dump();
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") +
        TRUCKGAME_BINARY + "' --scene level_2 --frames 12 --size 640x360" + " --data-dir '" +
        (dir / "data").string() + "' --input '" + (dir / "input.json").string() +
        "' --screenshot '" + (dir / "shot.png").string() + "' --dump '" +
        (dir / "dump.json").string() + "' 2>/dev/null";
    Shot s;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(s.picture.load(dir / "shot.png"));
    std::ifstream in(dir / "dump.json");
    s.dump = json::parse(in);
    return s;
}

TEST(RearView, TheInsetShowsTheViewBackInItsRectangle) {
    const Shot back = shoot(true), ahead = shoot(false);
    ASSERT_EQ(back.picture.w, 640);
    // The inset: inside its frame, from the frame's GUI records (top-left origin, as the picture).
    float x0 = 1e9f, y0 = 1e9f, x1 = -1, y1 = -1;
    for (const json& g : back.dump["gui"]) {
        if (g.value("name", "") != "aids.rearView") continue;
        const json& r = g["rect"];
        x0 = std::min(x0, r[0].get<float>());
        y0 = std::min(y0, r[1].get<float>());
        x1 = std::max(x1, r[0].get<float>() + r[2].get<float>());
        y1 = std::max(y1, r[1].get<float>() + r[3].get<float>());
    }
    ASSERT_GT(x1, x0) << "no inset frame drawn";
    const int m = 6;  // inside the frame's bars
    const double inside =
        back.picture.diff(ahead.picture, static_cast<int>(x0) + m, static_cast<int>(y0) + m,
                          static_cast<int>(x1) - m, static_cast<int>(y1) - m);
    // The left edge of the view, beside the inset and clear of the steering wheel.
    const double beside = back.picture.diff(ahead.picture, 0, 80, 60, 160);
    EXPECT_GT(inside, 20.0) << "the inset shows what the main view shows";
    EXPECT_LT(beside, 8.0) << "the main view changed too";
}

}  // namespace
