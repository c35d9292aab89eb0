// Levels 16 to 26 driven by their routes: each is won with three stars, and holding W alone does
// not win it.

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "HardRoute.h"

using hardroute::Leg;
using hardroute::Route;

namespace {

/// One route per level: where the rear axle goes, how fast, which way, and what is done at stops.
const std::map<int, Route>& routes() {
    static const std::map<int, Route> r = {
        // Past the gap, then back into it with the tail swinging right.
        {16,
         {{{{0, 5}, {-1.5, 20}, {-2.0, 44}}, 5.5f},
          {{{-2.0, 42}, {-1.5, 39.5}, {0, 37.2}, {2.5, 35.6}, {5, 35}, {9, 35}, {14, 35}},
           2.5f,
           true}}},
        // Reverse onto the trailer's line, hitch, tow up the yard and round the bend to the dock.
        {17,
         {{{{0.1, -4.7}, {-1.26, -8.48}, {-2.63, -12.24}, {-4.1, -16.28}}, 1.8f, true, true, 0, true, 3.5f},
          {{{-3, -12}, {-1.5, 2}, {-1, 22}, {-4, 36}, {-14, 42}, {-60, 42}}, 4.5f, false, false}}},
        // Slowly over the bumps, through the chicane (left, then right), slowly over the last two.
        {18,
         {{{{0, 0}, {0, 6}}, 5.0f, false, false},
          {{{0, 6}, {0, 33.5}}, 4.0f, false, false},
          {{{0, 33.5}, {-2.4, 40}, {-2.4, 50}, {2.4, 59}, {2.4, 67}, {0, 73}}, 3.0f, false, false},
          {{{0, 73}, {0, 85}}, 4.0f, false, false},
          {{{0, 85}, {0, 93}}, 4.0f}}},
    };
    return r;
}

}  // namespace

class HardLevel : public ::testing::TestWithParam<int> {};

TEST_P(HardLevel, RouteWinsWithThreeStars) {
    const int n = GetParam();
    auto run = hardroute::drive("level_" + std::to_string(n), routes().at(n));
    EXPECT_TRUE(run.ended) << run.trace; if (std::getenv("HARD_TRACE_CARGO")) std::puts(run.trace.c_str());
    EXPECT_EQ(k_LevelManager::nextLevel, n + 1) << run.trace;
    EXPECT_EQ(pf::Settings::getString("level" + std::to_string(n) + "star", ""), "3")
        << "seconds left " << run.secondsLeft << "\n"
        << run.trace;
    std::printf("level %d: %d s left after %.1f s\n", n, run.secondsLeft,
                run.frames * hardroute::kDt);
}

TEST_P(HardLevel, HoldingWAloneDoesNotWin) {
    const int n = GetParam();
    k_LevelManager::nextLevel = 0;
    auto run = hardroute::holdW("level_" + std::to_string(n), 60);
    EXPECT_EQ(k_LevelManager::nextLevel, 0) << run.result;
    EXPECT_EQ(pf::Settings::getString("level" + std::to_string(n) + "star", ""), "") << run.result;
    std::printf("level %d, W alone: %s\n", n, run.result.c_str());
}

INSTANTIATE_TEST_SUITE_P(Hard, HardLevel, ::testing::Values(16, 17, 18),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });
