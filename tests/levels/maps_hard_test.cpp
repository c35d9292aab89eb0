// Top-down maps of levels 16 to 26 for docs/levels.md, with the route's winning drive over them.
// A tool run as a test:
//
//   TRUCKGAME_LEVEL_MAPS=docs/levels build/test_levels --gtest_filter='HardLevelMaps.*'
//
// Without the variable the test is skipped.

#include <cstdlib>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "support/LevelMap.h"

TEST(HardLevelMaps, DrawsEachLevelWithItsRoute) {
    const char* dir = std::getenv("TRUCKGAME_LEVEL_MAPS");
    if (!dir) GTEST_SKIP() << "set TRUCKGAME_LEVEL_MAPS to a folder to draw the maps";
    std::filesystem::create_directories(dir);
    for (int n : levelroutes::levels(16, 26)) {
        auto e = levelroutes::openLevel(n);
        e->frame(testsupport::kDt);  // started: the objects stand where the level begins
        testsupport::LevelMap map(*e);
        const auto& lr = levelroutes::of(n);
        testsupport::RouteDriver d(*e, lr.route(*e));
        const testsupport::RouteResult r = d.drive(lr.maxSeconds);
        EXPECT_TRUE(r.won) << n;
        const auto file = std::filesystem::path(dir) / ("level_" + std::to_string(n) + ".png");
        EXPECT_TRUE(map.write(file, r.trace)) << file;
    }
}
