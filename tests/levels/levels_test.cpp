// The game's levels driven in-process by the route driver with a player's inputs: each level's
// route wins it with three stars and the store records them and unlocks the next level.

#include <chrono>

#include <gtest/gtest.h>

#include "LevelRoutes.h"

namespace {

std::vector<int> levelNumbers() {
    std::vector<int> n;
    for (const auto& r : levelroutes::all()) n.push_back(r.level);
    return n;
}

}  // namespace

class LevelRoute : public ::testing::TestWithParam<int> {};

TEST_P(LevelRoute, WinsWithThreeStarsAndUnlocksTheNextLevel) {
    const int n = GetParam();
    const auto& lr = levelroutes::of(n);
    auto e = levelroutes::openLevel(n);
    const auto t0 = std::chrono::steady_clock::now();
    testsupport::RouteDriver d(*e, lr.route(*e));
    const testsupport::RouteResult r = d.drive(lr.maxSeconds);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    RecordProperty("secondsLeft", r.secondsLeft);
    RecordProperty("wallMs", static_cast<int>(wallMs));
    ASSERT_TRUE(r.won) << "level " << n << ": " << r.message << " after " << r.seconds << " s";
    EXPECT_EQ(r.message, "Mukemmel!");
    EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "3")
        << r.secondsLeft << " s left";
    EXPECT_EQ(e->settings().getString("level" + std::to_string(n + 1), ""), "unlocked");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRoute, ::testing::ValuesIn(levelNumbers()),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });
