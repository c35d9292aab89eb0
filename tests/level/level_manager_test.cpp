// The level manager: countdown, game over, win with stars, star keys and unlocking.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "level/z_cameraakontrol.h"
#include "support/RunGame.h"

using leveltest::LevelGame;

namespace {

/// Level scene `scene` with the level manager's countdown and thresholds set before it starts.
std::unique_ptr<LevelGame> level(const std::string& scene, int time, int for3 = 25, int for2 = 10) {
    auto g = std::make_unique<LevelGame>(scene);
    k_LevelManager* lm = g->levelManager();
    lm->time = time;
    lm->timeFor3Stars = for3;
    lm->timeFor2Stars = for2;
    return g;
}

}  // namespace

TEST(Countdown, TicksEverySecondToTimeOutAndHoldsWhilePaused) {
    auto g = level("level_7", 30);
    g->label("TimerLabel")->text = "30";
    g->run();  // frame 0: the level starts
    const double t0 = pf::Time::time();
    g->runTo(t0 + 1.0 - LevelGame::kDt);
    EXPECT_EQ(g->label("TimerLabel")->text, "30") << "the first tick comes 1 s after start";
    g->runTo(t0 + 1.0);
    EXPECT_EQ(g->label("TimerLabel")->text, "29");

    // The pause button freezes game time: no tick while paused, however long.
    g->tapSprite("PauseButton");
    auto* pause = g->comp<z_cameraakontrol>("HUD");
    ASSERT_TRUE(pause->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    g->run(600);
    EXPECT_EQ(g->label("TimerLabel")->text, "29");
    // A second touch on the pause button keeps the game paused.
    g->tapSprite("PauseButton");
    EXPECT_TRUE(pause->pausemi);
    pause->resumeGame();  // the overlay's "Resume Game"
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);

    // Game time stood still while paused, so the seconds count from the level's start.
    g->runTo(t0 + 29.0);
    EXPECT_EQ(g->label("TimerLabel")->text, "1");
    EXPECT_FALSE(k_LevelManager::gameEnded);
    EXPECT_TRUE(g->activeOwn("NextButton"));
    g->runTo(t0 + 30.0 - LevelGame::kDt);
    EXPECT_EQ(g->label("TimerLabel")->text, "1");
    g->runTo(t0 + 30.0);
    EXPECT_EQ(g->label("TimerLabel")->text, "0");
    EXPECT_EQ(g->label("ResultLabel")->text, "Time Out!");
    EXPECT_TRUE(k_LevelManager::gameEnded);
    EXPECT_TRUE(g->active("GUIResults"));
    EXPECT_FALSE(g->active("NextButton"));
    EXPECT_FALSE(g->active("GUIGameControls"));
    EXPECT_FALSE(g->active("PauseButton"));
    EXPECT_FALSE(g->active("CameraButton"));
    // The countdown stopped: the label never goes below 0.
    g->runSeconds(3.0);
    EXPECT_EQ(g->label("TimerLabel")->text, "0");
    EXPECT_EQ(g->levelManager()->time, 0);
    // A game over stores nothing.
    EXPECT_TRUE(g->dump()["settings"].empty());
}

TEST(GameOver, CrashMessageStaysAfterTheCountdownWouldHaveEnded) {
    auto g = level("level_7", 5);
    g->run();
    g->runSeconds(2.0);
    g->beginContact("yasak", "BoxCollider");
    EXPECT_EQ(g->label("ResultLabel")->text, "Crashed !");
    g->runSeconds(10.0);
    EXPECT_EQ(g->label("ResultLabel")->text, "Crashed !");
    EXPECT_EQ(g->levelManager()->time, 3);
}

struct StarCase {
    int secondsLeft, for3, for2;
    const char* dil;  // nullptr: absent
    int stars;
    const char* message;
};

class Stars : public ::testing::TestWithParam<StarCase> {};

TEST_P(Stars, ByTheSecondsLeftInTheLanguageOfDil) {
    const StarCase& c = GetParam();
    auto g = level("level_5", c.secondsLeft, c.for3, c.for2);
    if (c.dil) g->store().setString("dil", c.dil);
    g->run();  // the first tick would come after 1 s: the win has these seconds left
    g->enterTrigger("WinPoint", "BoxCollider");
    g->run();
    EXPECT_EQ(g->store().getString("level5star"), std::to_string(c.stars));
    EXPECT_EQ(g->store().getString("level6"), "unlocked");
    EXPECT_EQ(g->sprite("ResultStars")->texture->name, "Stars_" + std::to_string(c.stars));
    EXPECT_EQ(g->label("ResultLabel")->text, c.message);
    EXPECT_TRUE(g->active("NextButton")) << "a win leaves the next-level button as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, Stars,
    ::testing::Values(
        StarCase{25, 25, 10, "eng", 3, "Excellent!"}, StarCase{40, 25, 10, "eng", 3, "Excellent!"},
        StarCase{24, 25, 10, "eng", 2, "Good job!"}, StarCase{10, 25, 10, "eng", 2, "Good job!"},
        StarCase{9, 25, 10, "eng", 1, "Could be better..."},
        StarCase{1, 25, 10, "eng", 1, "Could be better..."},
        StarCase{0, 0, 0, "eng", 3, "Excellent!"}, StarCase{30, 0, 0, "eng", 3, "Excellent!"},
        StarCase{30, 25, 10, "tr", 3, "Mukemmel!"},
        StarCase{12, 25, 10, nullptr, 2, "Guzel! Fena degil"},
        StarCase{5, 25, 10, "", 1, "Daha iyisini yapabilirsiniz..."},
        StarCase{30, 25, 10, "ENG", 3, "Mukemmel!"}, StarCase{30, 25, 10, "Eng", 3, "Mukemmel!"}));

TEST(Win, AWorseWinReplacesTheStoredStars) {
    auto g = level("level_5", 30, 25, 10);
    g->run();
    g->enterTrigger("WinPoint", "BoxCollider");
    EXPECT_EQ(g->store().getString("level5star"), "3");
    g->run();  // the panel's buttons take their places
    // Retry from the results panel: the level again, this time won with 3 s left.
    g->tapSprite("RetryButton");
    ASSERT_EQ(g->dump()["scenes"].size(), 2u);
    ASSERT_FALSE(k_LevelManager::gameEnded);
    g->levelManager()->time = 3;
    g->enterTrigger("WinPoint", "BoxCollider");
    EXPECT_EQ(g->store().getString("level5star"), "1");
    EXPECT_EQ(g->store().getString("level6"), "unlocked");
}

struct IdCase {
    const char* scene;
    bool gameManager;      // a k_GameManager starts in the level (totalLevels 26)
    const char* starKey;   // written, or nullptr
    const char* unlocked;  // written, or nullptr
    int nextLevel;
    bool allLevels;  // the all-levels message, next-level button hidden
};

class LevelIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(LevelIds, StoreOnlyKeysOfLevelsOneToThirty) {
    const IdCase& c = GetParam();
    auto g = level(c.scene, 30, 20, 10);
    g->store().setString("dil", "eng");
    if (!c.gameManager) g->find("GameManager")->setActive(false);
    g->run();
    EXPECT_EQ(k_GameManager::totalLevels, c.gameManager ? 26 : 0);
    k_LevelManager::nextLevel = -5;
    g->enterTrigger("WinPoint", "BoxCollider");
    g->run();

    nlohmann::json expected = nlohmann::json::object();
    if (c.starKey) expected[c.starKey] = {{"type", "string"}, {"value", "3"}};
    if (c.unlocked) expected[c.unlocked] = {{"type", "string"}, {"value", "unlocked"}};
    expected["dil"] = {{"type", "string"}, {"value", "eng"}};
    EXPECT_EQ(g->dump()["settings"], expected);
    EXPECT_EQ(k_LevelManager::nextLevel, c.nextLevel);
    EXPECT_TRUE(k_LevelManager::gameEnded);
    EXPECT_EQ(g->sprite("ResultStars")->texture->name, "Stars_3");
    EXPECT_EQ(g->label("ResultLabel")->text,
              c.allLevels ? "You've unlocked all levels!" : "Excellent!");
    EXPECT_EQ(g->active("NextButton"), !c.allLevels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelIds,
    ::testing::Values(IdCase{"level_7", true, "level7star", "level8", 8, false},
                      IdCase{"level_26", true, "level26star", nullptr, 27, true},
                      IdCase{"level_26", false, "level26star", "level27", 27, false},
                      IdCase{"level_30", true, "level30star", nullptr, 31, false},
                      IdCase{"level_31", true, nullptr, nullptr, 32, false},
                      IdCase{"level_0", true, nullptr, "level1", 1, false},
                      // No level number: nothing stored, nextLevel left as it was.
                      IdCase{"level_x", true, nullptr, nullptr, -5, false}));

TEST(Win, LastLevelMessageInTurkish) {
    auto g = level("level_26", 30);
    g->run();
    g->enterTrigger("WinPoint", "BoxCollider");
    EXPECT_EQ(g->label("ResultLabel")->text, "Tebrikler! Tum leveleri bitirdiniz..");
}

TEST(LevelId, SecondPieceOfTheName) {
    EXPECT_EQ(k_LevelManager::LevelId("level_7"), "7");
    EXPECT_EQ(k_LevelManager::LevelId("level_12_night"), "12");
    EXPECT_EQ(k_LevelManager::LevelId("level7"), "");
    EXPECT_EQ(k_LevelManager::LevelId("level_"), "");
}

TEST(GameOver, AResultsPanelDestroyedBeforeTheEndLeavesAnEmptyLink) {
    LevelGame g("level_gone");
    g.run();
    g.runSeconds(0.5);
    EXPECT_FALSE(g.levelManager()->GUIResults) << "the panel went after 0.1 s";
    g.runSeconds(1.0);  // the countdown ends: the game over finds no panel to show
    EXPECT_TRUE(k_LevelManager::gameEnded);
    // Looked up by name and type, so that a dump without the manager fails here.
    const nlohmann::json lm = testsupport::fields(g.dump(), "LevelManager", "k_LevelManager");
    ASSERT_TRUE(lm.is_object()) << "no level manager in the dump";
    ASSERT_TRUE(lm.contains("GUIResults")) << lm.dump();
    EXPECT_TRUE(lm["GUIResults"].is_null()) << lm.dump();
}
