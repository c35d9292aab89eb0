// Top-down maps of levels 16 to 26 for docs/levels.md, with the route's winning drive over them.
// A tool run as a test:
//
//   TRUCKGAME_LEVEL_MAPS=docs/levels build/test_levels --gtest_filter='HardLevelMaps.*'
//
// Without the variable the test is skipped.

#include <cstdlib>

#include <gtest/gtest.h>

#include "HardLevelRoutes.h"
#include "support/LevelMap.h"

TEST(HardLevelMaps, DrawsEachLevelWithItsRoute) {
    const char* dir = std::getenv("TRUCKGAME_LEVEL_MAPS");
    if (!dir) GTEST_SKIP() << "set TRUCKGAME_LEVEL_MAPS to a folder to draw the maps";
    std::filesystem::create_directories(dir);
    for (int n = 16; n <= 26; ++n) {
        hardroute::Run run;
        run.e = hardroute::start("level_" + std::to_string(n));
        run.e->frame(hardroute::kDt);  // started: the objects stand where the level begins
        testsupport::LevelMap map(*run.e);
        hardroute::driveIn(*run.e, run, hardroute::routeOf(n, *run.e));
        EXPECT_TRUE(run.ended) << n;
        const auto file = std::filesystem::path(dir) / ("level_" + std::to_string(n) + ".png");
        EXPECT_TRUE(map.write(file, run.track)) << file;
    }
}
