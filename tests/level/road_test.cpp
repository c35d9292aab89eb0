// The road of one typical event: a tap on the level-7 button of the level-select page opens level
// 7 through "loading"; the truck's body reaches the goal; the next-level button opens level 8.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "platform/physics/RigidBody.h"
#include "support/RunGame.h"

using leveltest::LevelGame;

namespace {

/// Frame at which each scene was loaded, in order.
std::vector<std::pair<long long, std::string>> loads(const nlohmann::json& dump) {
    std::vector<std::pair<long long, std::string>> out;
    for (auto& s : dump["scenes"]) out.emplace_back(s["frame"].get<long long>(), s["name"]);
    return out;
}

}  // namespace

TEST(TypicalEvent, LevelSevenToLevelEight) {
    LevelGame g("main_menu");
    g.store().setString("level7", "unlocked");  // level 6 was won in an earlier run

    g.run();  // frame 0: the buttons read the store
    EXPECT_EQ(g.sprite("Level7")->texture->name, "BotonLevel7");

    // Frame 1: the touch begins on the level-7 button; its load takes effect after the frame.
    g.tapSprite("Level7");  // frames 1 and 2
    EXPECT_EQ(k_GameManager::levelToLoad, "level_7");
    // Frame 2 started "loading", whose loader asked for level_7 at once.
    EXPECT_EQ(g.sceneName(), "level_7");

    g.runSeconds(3.1);
    k_LevelManager* lm = g.levelManager();
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(k_GameManager::totalLevels, 26);
    EXPECT_FALSE(k_LevelManager::gameEnded);
    EXPECT_EQ(lm->time, 42);  // 45 s, three ticks
    EXPECT_EQ(g.label("TimerLabel")->text, "42");
    EXPECT_TRUE(g.active("GUIGameControls"));
    EXPECT_FALSE(g.active("GUIResults"));

    // The truck drives into the goal zone 20 m ahead at 10 m/s; the physics world reports the
    // body's collider entering the trigger.
    g.comp<pf::RigidBody>("Truck")->setVelocity({0, 0, 10});
    for (int i = 0; i < 300 && !k_LevelManager::gameEnded; ++i) g.run();
    ASSERT_TRUE(k_LevelManager::gameEnded);
    EXPECT_NEAR(g.find("Truck")->position().z, 20 - 2 - 3.5, 0.5) << "won as the front entered";
    EXPECT_EQ(k_LevelManager::nextLevel, 8);
    EXPECT_EQ(g.store().getString("level7star"), "3");  // 41 s left >= 25
    EXPECT_EQ(g.store().getString("level8"), "unlocked");
    EXPECT_FALSE(g.active("GUIGameControls"));
    EXPECT_FALSE(g.active("PauseButton"));
    EXPECT_FALSE(g.active("CameraButton"));
    EXPECT_TRUE(g.active("GUIResults"));
    EXPECT_TRUE(g.active("NextButton"));
    g.run();  // the panel's sprites start and take their places
    EXPECT_EQ(g.sprite("ResultStars")->texture->name, "Stars_3");
    EXPECT_EQ(g.label("ResultLabel")->text, "Mukemmel!");  // "dil" absent: Turkish
    g.runSeconds(2.0);
    EXPECT_EQ(lm->time, 41) << "the countdown stopped with the win";

    const long long tapFrame = pf::Time::frameCount() + 1;
    g.tapSprite("NextButton");
    EXPECT_EQ(g.sceneName(), "level_8");
    EXPECT_EQ(k_GameManager::levelToLoad, "level_8");
    EXPECT_FALSE(k_LevelManager::gameEnded);

    const nlohmann::json d = g.dump();
    EXPECT_EQ(d["statics"]["k_GameManager.levelToLoad"], "level_8");
    EXPECT_EQ(d["statics"]["k_LevelManager.nextLevel"], 8);
    EXPECT_EQ(d["statics"]["k_LevelManager.gameEnded"], false);
    EXPECT_EQ(d["settings"]["level7star"]["value"], "3");
    EXPECT_EQ(d["settings"]["level7star"]["type"], "string");
    EXPECT_EQ(d["settings"]["level8"]["value"], "unlocked");
    EXPECT_EQ(d["settings"]["carpma"]["type"], "int");
    EXPECT_EQ(d["settings"]["carpma"]["value"], 1);
    const auto l = loads(d);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], std::make_pair(0LL, std::string("main_menu")));
    EXPECT_EQ(l[1], std::make_pair(2LL, std::string("loading")));  // after the touch of frame 1
    EXPECT_EQ(l[2], std::make_pair(3LL, std::string("level_7")));
    EXPECT_EQ(l[3], std::make_pair(tapFrame + 1, std::string("loading")));
    EXPECT_EQ(l[4], std::make_pair(tapFrame + 2, std::string("level_8")));

    // Level 8 runs its own countdown from its scene's 60 s.
    g.runSeconds(1.5);
    EXPECT_EQ(g.levelManager()->time, 59);
}

// The first half of the road through the game binary itself: a tap on the always-playable
// level-1 button of the fixture page opens level 1 through "loading".
TEST(TypicalEvent, BinaryOpensALevelThroughLoading) {
    const nlohmann::json input = {
        {"events",
         {{{"frame", 1}, {"type", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 149}, {"y", 449}},
          {{"frame", 2},
           {"type", "touch"},
           {"id", 0},
           {"phase", "ended"},
           {"x", 149},
           {"y", 449}}}}};
    auto r = testsupport::runGame(
        {"--scenes", testsupport::fixtures("level"), "--platform", "android", "--frames", "130"},
        input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.dump["scene"], "level_1");
    EXPECT_EQ(r.dump["statics"]["k_GameManager.levelToLoad"], "level_1");
    const auto l = loads(r.dump);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], std::make_pair(2LL, std::string("loading")));
    EXPECT_EQ(l[2], std::make_pair(3LL, std::string("level_1")));
    // Two seconds of level 1 (from 45): the label shows the ticks.
    auto timer = testsupport::object(r.dump, "TimerLabel");
    EXPECT_EQ(timer["label"]["text"], "43");
}
