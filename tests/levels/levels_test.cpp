// The game's levels driven in-process by the route driver with a player's inputs: each level's
// route wins it with three stars and the store records them and unlocks the next level.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "LevelRoutes.h"

class LevelRoute : public ::testing::TestWithParam<int> {};

TEST_P(LevelRoute, WinsWithThreeStarsAndUnlocksTheNextLevel) {
    const int n = GetParam();
    const auto& lr = levelroutes::of(n);
    auto e = levelroutes::openLevel(n);
    const auto* lm = e->scene()->findById("lm")->getComponent<k_LevelManager>();
    const int countdown = lm->time;
    const auto t0 = std::chrono::steady_clock::now();
    testsupport::RouteDriver d(*e, lr.route(*e));
    d.verbose = std::getenv("ROUTE_TRACE") != nullptr;  // for tuning a route
    const testsupport::RouteResult r = d.drive(lr.maxSeconds);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    RecordProperty("secondsLeft", r.secondsLeft);
    RecordProperty("wallMs", static_cast<int>(wallMs));
    std::printf("level %d: %d s left after %.1f s, %.0f ms\n", n, r.secondsLeft, r.seconds, wallMs);
    ASSERT_TRUE(r.won) << "level " << n << ": " << r.message << " after " << r.seconds << " s";
    EXPECT_EQ(r.message, "Mukemmel!");
    EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "3")
        << r.secondsLeft << " s left";
    EXPECT_EQ(e->settings().getString("level" + std::to_string(n + 1), ""), "unlocked");
    // Three stars stay within a good player's reach: a drive a tenth slower than the route's
    // still earns them. And the countdown leaves the slack of the level's place on the curve.
    EXPECT_LE(lm->timeFor3Stars, r.secondsLeft - 0.1f * r.seconds);
    EXPECT_NEAR(countdown / r.seconds, levelroutes::slackOf(n), 0.15f) << countdown << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRoute, ::testing::ValuesIn(levelroutes::levels(1, 15)),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

class StraightDrive : public ::testing::TestWithParam<int> {};

// Holding the accelerator (after a tap on the lever where the level starts in reverse) with the
// steering wheel never touched does not win: every level from 2 on asks for the wheel.
TEST_P(StraightDrive, DoesNotWin) {
    const int n = GetParam();
    const auto& lr = levelroutes::of(n);
    auto e = levelroutes::openLevel(n);
    testsupport::Route straight;
    // One point far ahead (or behind): the driver then only works the pedals and the lever.
    straight.push_back(lr.startsInReverse ? testsupport::route::back(0, -400, 3)
                                          : testsupport::route::to(0, 400, 6));
    testsupport::RouteDriver d(*e, straight);
    d.steering = false;
    const testsupport::RouteResult r = d.drive(lr.maxSeconds);
    EXPECT_TRUE(r.ended) << "level " << n;
    EXPECT_FALSE(r.won) << "level " << n << " won by a straight drive: " << r.message;
    EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, StraightDrive, ::testing::ValuesIn(levelroutes::levels(2, 15)),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

// On a phone only touches count: the same route drives the pedals, the lever and the hitch button
// with fingers.
TEST(LevelRouteOnAPhone, TrailerLevelWonWithTouchesOnly) {
    pf::Input::reset();
    pf::EngineOptions o = levelroutes::gameOptions();
    o.platform = pf::Platform::Android;
    auto e = testsupport::startEngine(o, "level_3");
    const auto& lr = levelroutes::of(3);
    testsupport::RouteDriver d(*e, lr.route(*e));
    d.verbose = std::getenv("ROUTE_TRACE") != nullptr;
    const testsupport::RouteResult r = d.drive(lr.maxSeconds);
    EXPECT_TRUE(r.won) << r.message;
    EXPECT_EQ(e->settings().getString("level3star", ""), "3");
}
