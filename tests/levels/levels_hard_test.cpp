// Levels 16 to 26 driven by their routes: each is won with three stars, and holding W alone does
// not win it.

#include <cstdlib>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "level/k_LevelManagerwin.h"
#include "platform/ui/Canvas.h"
#include "progress/k_GameManager.h"

// Level 20 is decided by the win manager its goal patch activates, so its own next-level static
// is the one set.
constexpr int kVariantLevel = 20;

namespace {

struct Drive {
    std::unique_ptr<pf::Engine> e;
    testsupport::RouteResult r;
    int countdown = 0;  // the level manager's at the start
};

/// Level `n` driven by its route. `setup` runs once the level is loaded (the engine resets the
/// game's statics when it starts).
Drive byRoute(int n, const std::function<void(pf::Engine&)>& setup = {}) {
    Drive d{levelroutes::openLevel(n), {}};
    if (setup) setup(*d.e);
    d.countdown = d.e->scene()->findById("lm")->getComponent<k_LevelManager>()->time;
    const auto& lr = levelroutes::of(n);
    testsupport::RouteDriver driver(*d.e, lr.route(*d.e));
    d.r = driver.drive(lr.maxSeconds);
    return d;
}

/// Level `n` with W alone for `seconds` at most: the accelerator held down, the wheel and the
/// lever never touched.
Drive holdingW(int n, float seconds, const std::function<void(pf::Engine&)>& setup = {}) {
    Drive d{levelroutes::openLevel(n), {}};
    if (setup) setup(*d.e);
    // One point far ahead at a speed the truck never reaches: the driver only holds the pedal.
    testsupport::RouteDriver driver(*d.e, {testsupport::route::to(0, 1000, 100)});
    driver.steering = false;
    d.r = driver.drive(seconds);
    return d;
}

}  // namespace

class HardLevel : public ::testing::TestWithParam<int> {};

TEST_P(HardLevel, RouteWinsWithThreeStars) {
    const int n = GetParam();
    const auto [e, r, countdown] = byRoute(n);
    EXPECT_TRUE(r.ended) << r.log;
    EXPECT_EQ(n == kVariantLevel ? k_LevelManagerwin::nextLevel : k_LevelManager::nextLevel, n + 1)
        << r.log;
    // The last level unlocks nothing.
    EXPECT_EQ(pf::Settings::getString("level" + std::to_string(n + 1), ""),
              n < 26 ? "unlocked" : "");
    EXPECT_EQ(pf::Settings::getString("level" + std::to_string(n) + "star", ""), "3")
        << "seconds left " << r.secondsLeft << "\n"
        << r.log;
    EXPECT_EQ(r.message, n == 26 ? "Tebrikler! Tum leveleri bitirdiniz.." : "Mukemmel!");
    // Three stars stay within a good player's reach (level 20's win manager gives them whatever
    // the time), and the countdown leaves the slack of the level's place on the curve.
    const auto* lm = e->scene()->findById("lm")->getComponent<k_LevelManager>();
    if (n != kVariantLevel) {
        EXPECT_LE(lm->timeFor3Stars, r.secondsLeft - 0.1f * r.seconds);
    }
    EXPECT_NEAR(countdown / r.seconds, levelroutes::slackOf(n), 0.15f) << countdown << " s";
    if (std::getenv("HARD_TRACE")) std::puts(r.log.c_str());
    std::printf("level %d: %d s left after %.1f s\n", n, r.secondsLeft, r.seconds);
}

TEST_P(HardLevel, HoldingWAloneDoesNotWin) {
    const int n = GetParam();
    k_LevelManager::nextLevel = 0;
    const auto [e, r, countdown] = holdingW(n, 60);
    EXPECT_EQ(k_LevelManager::nextLevel, 0) << r.message;
    EXPECT_EQ(pf::Settings::getString("level" + std::to_string(n) + "star", ""), "") << r.message;
    std::printf("level %d, W alone: %s\n", n, r.message.c_str());
}

INSTANTIATE_TEST_SUITE_P(Hard, HardLevel, ::testing::Range(16, 27),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

namespace {

std::string labelText(pf::Engine& e, const char* id) {
    return e.scene()->findById(id)->getComponent<pf::ScreenLabel>()->text;
}
bool active(pf::Engine& e, const char* id) {
    return e.scene()->findById(id)->active();
}

}  // namespace

TEST(VariantLevel, GoalPatchWinsThroughTheWinManagerAndItsTileLeadsToLevel21) {
    // The engine resets the game's statics when it starts; then, as if level 6 had been the last
    // won by the level manager:
    const Drive d = byRoute(20, [](pf::Engine&) { k_LevelManager::nextLevel = 7; });
    pf::Engine& e = *d.e;
    ASSERT_TRUE(d.r.ended) << d.r.log;
    EXPECT_EQ(pf::Settings::getString("level20star", ""), "3");
    EXPECT_EQ(pf::Settings::getString("level21", ""), "unlocked");
    EXPECT_EQ(k_LevelManagerwin::nextLevel, 21);
    EXPECT_TRUE(k_LevelManagerwin::gameEnded);
    // The level manager's statics are left alone.
    EXPECT_EQ(k_LevelManager::nextLevel, 7);
    EXPECT_FALSE(k_LevelManager::gameEnded);
    EXPECT_EQ(labelText(e, "hud/resultLabel"), "Mukemmel!");
    EXPECT_FALSE(active(e, "truck"));
    EXPECT_FALSE(active(e, "hud/timer"));
    EXPECT_FALSE(active(e, "hud/next"));
    EXPECT_TRUE(active(e, "nextTile"));

    // The countdown was stopped by the goal patch: no time-out replaces the result later.
    const int left = e.scene()->findById("lm")->getComponent<k_LevelManager>()->time;
    testsupport::frames(e, 60 * 60);
    EXPECT_EQ(e.scene()->findById("lm")->getComponent<k_LevelManager>()->time, left);
    EXPECT_EQ(labelText(e, "hud/resultLabel"), "Mukemmel!");

    // The next button is level 21's tile: a click opens level 21 through "loading".
    pf::Input::mouseButtonEvent(0, true, {880, 278});
    e.frame(testsupport::kDt);
    pf::Input::mouseButtonEvent(0, false, {880, 278});
    testsupport::frames(e, 3);
    EXPECT_EQ(k_GameManager::levelToLoad, "level_21");
    const auto scenes = e.dump()["scenes"];
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[scenes.size() - 2]["name"], "loading");
    EXPECT_EQ(e.scene()->name(), "level_21");
}

TEST(VariantLevel, WetSlabLosesThroughTheCrashManagerAndCountsFiveSecondsDown) {
    const Drive d = holdingW(20, 20, [](pf::Engine&) { k_LevelManager::nextLevel = 7; });
    pf::Engine& e = *d.e;
    ASSERT_TRUE(active(e, "gameOverManager"));
    EXPECT_EQ(labelText(e, "hud/resultLabel"), "Crashed !");
    EXPECT_FALSE(active(e, "hud/next"));
    EXPECT_FALSE(active(e, "nextTile"));
    EXPECT_FALSE(active(e, "truck"));
    EXPECT_FALSE(e.settings().hasKey("level20star"));
    EXPECT_FALSE(e.settings().hasKey("level21"));
    EXPECT_EQ(k_LevelManager::nextLevel, 7);
    EXPECT_FALSE(k_LevelManager::gameEnded);

    // The panel's countdown: 4, 3, 2, 1, 0 a second apart, then it stays at 0.
    auto* text = e.scene()->findById("adSeconds")->getComponent<pf::UIText>();
    std::vector<std::pair<std::string, int>> seen;
    for (int f = 0; f < 8 * 60; ++f) {
        if (seen.empty() || seen.back().first != text->text) seen.push_back({text->text, f});
        e.frame(testsupport::kDt);
    }
    std::vector<std::string> values;
    for (auto& [v, f] : seen) values.push_back(v);
    EXPECT_EQ(values, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i].second - seen[i - 1].second, 60);
    EXPECT_EQ(labelText(e, "hud/resultLabel"), "Crashed !");
}
