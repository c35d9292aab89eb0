// Golden screenshots of every menu screen at 1280x720 through SDL's offscreen video driver and
// Mesa's software OpenGL, compared with the stored pictures within a tolerance: they catch a black
// screen, a missing panel or a missing grid, not a pixel shift. TRUCKGAME_UPDATE_GOLDEN=1 rewrites
// the stored pictures from this run.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Picture.h"
#include "support/RunGame.h"

namespace {

using testsupport::Picture;

// One windowed run of `frames` frames (the fonts of a new size are baked in the first ones).
std::filesystem::path shoot(const std::string& scene) {
    const auto dir = testsupport::tempDir();
    const auto file = dir / (scene + ".png");
    // Under the sanitizers the GL driver's own allocations at exit are not this game's leaks.
    const std::string cmd = std::string(
                                "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
                                "ASAN_OPTIONS=detect_leaks=0 '") +
                            TRUCKGAME_BINARY + "' --scene " + scene +
                            " --frames 10 --size 1280x720 --data-dir '" + (dir / "data").string() +
                            "' --screenshot '" + file.string() + "' 2>'" +
                            (dir / "stderr.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << scene;
    return file;
}

}  // namespace

TEST(MenuScreenshots, EveryScreenLooksAsStored) {
    for (const char* scene : {"baslangic", "girissayfasieng", "dilseceng", "dilsectr", "anasayfa",
                              "yaziyaz", "main_menu", "main_menu2", "tanitim"}) {
        SCOPED_TRACE(scene);
        const auto file = shoot(scene);
        Picture got, want;
        ASSERT_TRUE(got.load(file)) << "no screenshot " << file;
        EXPECT_EQ(got.w, 1280);
        EXPECT_EQ(got.h, 720);
        EXPECT_GT(got.varied(), 0.02) << "a nearly blank screen (see " << file << ")";
        const auto golden =
            testsupport::fixtures("menus") + "/golden/" + std::string(scene) + ".png";
        if (std::getenv("TRUCKGAME_UPDATE_GOLDEN"))
            std::filesystem::copy_file(file, golden,
                                       std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(want.load(golden)) << "no stored picture " << golden;
        ASSERT_EQ(want.px.size(), got.px.size());
        EXPECT_LT(got.diff(want), 4.0) << "see " << file;
    }
}
