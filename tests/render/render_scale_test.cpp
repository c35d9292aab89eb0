// The 3D view's size at a render scale: a fixed part of each side, or the whole screen up to a
// pixel count; and the command line that chooses it.

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"
#include "platform/render/SceneTarget.h"
#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

struct SizeCase {
    float scale;
    int maxPixels, w, h;
    int wantW, wantH;
    const char* what;
};

TEST(RenderScale, TheSizeOfThe3DView) {
    for (const SizeCase& c : {
             SizeCase{0, 1'000'000, 2379, 1071, 1490, 671, "a 2.6-ratio phone, capped at 1 Mpx"},
             SizeCase{0, 1'000'000, 1280, 720, 1280, 720, "under the cap: every pixel"},
             SizeCase{0, 1'000'000, 2560, 1440, 1333, 750, "a large desktop window"},
             SizeCase{0, 0, 2379, 1071, 2379, 1071, "no cap"},
             SizeCase{0.5f, 1'000'000, 2379, 1071, 1190, 536, "a fixed half: the cap is not asked"},
             SizeCase{1, 1'000'000, 2379, 1071, 2379, 1071, "a fixed whole"},
             SizeCase{0.25f, 0, 3, 2, 1, 1, "never below a pixel"},
         }) {
        pf::SceneTarget t;  // no GL: only the arithmetic
        t.setScale(c.scale, c.maxPixels);
        int w = 0, h = 0;
        t.sizeFor(c.w, c.h, w, h);
        EXPECT_EQ(w, c.wantW) << c.what;
        EXPECT_EQ(h, c.wantH) << c.what;
    }
}

TEST(RenderScale, TheCommandLineOption) {
    pf::CommandLine cl;
    std::string error;
    EXPECT_EQ(cl.renderScale, 0.0f) << "auto by default";
    ASSERT_TRUE(pf::CommandLine::parse({"--render-scale", "0.5"}, cl, error)) << error;
    EXPECT_EQ(cl.renderScale, 0.5f);
    ASSERT_TRUE(pf::CommandLine::parse({"--render-scale", "auto"}, cl, error)) << error;
    EXPECT_EQ(cl.renderScale, 0.0f);
    ASSERT_TRUE(pf::CommandLine::parse({"--render-scale", "1"}, cl, error)) << error;
    EXPECT_EQ(cl.renderScale, 1.0f);
    for (const char* bad : {"0.2", "1.5", "0", "half", "", "0.5x"}) {
        pf::CommandLine other;
        EXPECT_FALSE(pf::CommandLine::parse({"--render-scale", bad}, other, error)) << bad;
        EXPECT_NE(error.find("--render-scale expects auto or a part of each side from 0.25 to 1"),
                  std::string::npos)
            << error;
    }
    EXPECT_FALSE(pf::CommandLine::parse({"--render-scale"}, cl, error));
    EXPECT_EQ(error, "--render-scale needs a value");
}

}  // namespace

// A scaled 3D view of a shadowed level is drawn, not left black: the shadow pass must hand the
// drawing back to the view's own target (it once bound the window's, and the stretch then laid
// an empty picture over the scene).
TEST(RenderScale, AShadowedLevelAtHalfScaleIsDrawn) {
    const auto dir = testsupport::tempDir();
    const auto file = dir / "level.png";
    const std::string cmd =
        std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") +
        TRUCKGAME_BINARY + "' --scene level_1 --frames 5 --size 640x360" +
        " --render-scale 0.5 --data-dir '" + (dir / "data").string() + "' --screenshot '" +
        file.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    testsupport::Picture got;
    ASSERT_TRUE(got.load(file));
    // The middle of the screen, between the HUD's controls: sky, ground and road, never black.
    long dark = 0, all = 0;
    for (int y = got.h / 3; y < 2 * got.h / 3; ++y)
        for (int x = got.w / 3; x < 2 * got.w / 3; ++x, ++all) {
            const size_t i = (static_cast<size_t>(y) * got.w + x) * 4;
            if (got.px[i] + got.px[i + 1] + got.px[i + 2] < 30) ++dark;
        }
    EXPECT_LT(dark, all / 10) << dark << " of " << all << " middle pixels are black";
}
