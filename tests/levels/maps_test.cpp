// Top-down maps of the levels for docs/levels.md, drawn from the scene files as loaded (colliders,
// the goal, painted roads) with the route driver's winning drive over them. A tool run as a test:
//
//   TRUCKGAME_LEVEL_MAPS=docs/levels build/test_levels --gtest_filter='LevelMaps.*'
//
// Without the variable the test is skipped.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "support/LevelMap.h"

TEST(LevelMaps, DrawsEachLevelWithItsRoute) {
    const char* dir = std::getenv("TRUCKGAME_LEVEL_MAPS");
    if (!dir) GTEST_SKIP() << "set TRUCKGAME_LEVEL_MAPS to a folder to draw the maps";
    std::filesystem::create_directories(dir);
    for (int n : levelroutes::levels(1, 15)) {
        const auto& lr = levelroutes::of(n);
        auto e = levelroutes::openLevel(lr.level);
        e->frame(testsupport::kDt);  // started: the objects stand where the level begins
        testsupport::LevelMap map(*e);
        testsupport::RouteDriver d(*e, lr.route(*e));
        const testsupport::RouteResult r = d.drive(lr.maxSeconds);
        EXPECT_TRUE(r.won) << lr.level;
        const auto file =
            std::filesystem::path(dir) / ("level_" + std::to_string(lr.level) + ".png");
        EXPECT_TRUE(map.write(file, r.trace)) << file;
    }
}
