// Barrier paint ("striped" materials), through the offscreen window: fences and walls show bands
// of their colour and a contrasting one along their length, whatever their length or turn, and
// boxes of any size in that paint still draw together in one call.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

using testsupport::Picture;

enum class Tone { Paint, Contrast, Other };

struct Row {
    int paint = 0, contrast = 0, changes = 0;
};

// Walks one row of the picture from x0 to x1 and counts the pixels of each tone and how often
// the tone changes between paint and contrast (other pixels, such as edges, are skipped).
Row scan(const Picture& p, int y, int x0, int x1, Tone (*tone)(const uint8_t*)) {
    Row r;
    Tone last = Tone::Other;
    for (int x = x0; x < x1; ++x) {
        const Tone t = tone(&p.px[(static_cast<size_t>(y) * p.w + x) * 4]);
        if (t == Tone::Other) continue;
        (t == Tone::Paint ? r.paint : r.contrast)++;
        if (last != Tone::Other && t != last) ++r.changes;
        last = t;
    }
    return r;
}

Tone redOrWhite(const uint8_t* c) {
    if (c[0] > 140 && c[1] < 90 && c[2] < 90) return Tone::Paint;
    if (c[0] > 170 && c[1] > 170 && c[2] > 170) return Tone::Contrast;
    return Tone::Other;
}

Tone yellowOrBlack(const uint8_t* c) {
    if (c[0] > 150 && c[1] > 100 && c[2] < 80) return Tone::Paint;
    if (c[0] < 60 && c[1] < 60 && c[2] < 60) return Tone::Contrast;
    return Tone::Other;
}

TEST(BarrierPaint, FencesAndWallsAreBandedAndDrawTogether) {
    const auto dir = testsupport::tempDir();
    const auto picture = dir / "barriers.png", dump = dir / "dump.json";
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") +
        TRUCKGAME_BINARY + "' --scenes '" + testsupport::fixtures("render") +
        "' --scene barriers --frames 3 --size 320x180 --data-dir '" + (dir / "data").string() +
        "' --screenshot '" + picture.string() + "' --dump '" + dump.string() + "' 2>/dev/null";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    Picture p;
    ASSERT_TRUE(p.load(picture));
    ASSERT_EQ(p.w, 320);

    // The red fence, 12 m seen side on across the middle of the upper half: a band every half
    // metre, red and white in about equal parts (a plain red fence has no white at all).
    const Row fence = scan(p, 67, 90, 230, redOrWhite);
    EXPECT_GE(fence.changes, 12) << "red " << fence.paint << ", white " << fence.contrast;
    EXPECT_GT(fence.paint, 30);
    EXPECT_GT(fence.contrast, 30);
    // The yellow wall, turned so its length is its own z: yellow and near-black bands.
    const Row wall = scan(p, 102, 112, 208, yellowOrBlack);
    EXPECT_GE(wall.changes, 6) << "yellow " << wall.paint << ", black " << wall.contrast;
    EXPECT_GT(wall.paint, 20);
    EXPECT_GT(wall.contrast, 20);

    // Four boxes of four sizes in barrier paint and the ground: two draws, one for the boxes.
    std::ifstream in(dump);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.contains("render"));
    EXPECT_EQ(j["render"]["meshesDrawn"], 5);
    EXPECT_EQ(j["render"]["drawCalls"], 2);
}

}  // namespace
