// The numbers of docs/levels.md's table, measured: each level driven by its route, with its
// countdown, star times, the route's time and seconds left, the slack (countdown over the route's
// time) and the narrowest gap the route passes. A tool run as a test:
//
//   TRUCKGAME_LEVEL_TABLE=1 build/test_levels --gtest_filter='LevelTable.*'
//
// Without the variable the test is skipped.

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "support/NarrowestGap.h"

TEST(LevelTable, PrintsEachLevelsNumbers) {
    if (!std::getenv("TRUCKGAME_LEVEL_TABLE"))
        GTEST_SKIP() << "set TRUCKGAME_LEVEL_TABLE to print the table";
    std::printf("| Level | Countdown | 3 stars | 2 stars | Route | Left | Slack | Gap |\n");
    for (int n : levelroutes::levels(1, 26)) {
        const auto& lr = levelroutes::of(n);
        auto e = levelroutes::openLevel(n);
        const auto* lm = e->scene()->findById("lm")->getComponent<k_LevelManager>();
        const int countdown = lm->time;
        testsupport::NarrowestGap gap(*e);
        testsupport::RouteDriver d(*e, lr.route(*e));
        d.eachFrame = [&] { gap.sample(); };
        const testsupport::RouteResult r = d.drive(lr.maxSeconds);
        EXPECT_TRUE(r.won) << n;
        std::printf("| %d | %d | %d | %d | %.1f | %d | %.2f | %.2f |\n", n, countdown,
                    lm->timeFor3Stars, lm->timeFor2Stars, r.seconds, r.secondsLeft,
                    countdown / r.seconds, gap.metres());
    }
}
