// The level manager variants, the five-second ad countdown and the game manager.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "level/watchadstime.h"
#include "platform/ui/Canvas.h"

using leveltest::LevelGame;

namespace {

/// A level scene with a k_LevelManagerwin on an object that the scene activates when the goal
/// is reached: here, the first frame. Returns the game after that frame.
std::unique_ptr<LevelGame> winVariant(const std::string& scene, int time, int for3, int for2) {
    auto g = std::make_unique<LevelGame>(scene);
    pf::Scene& s = g->scene();
    // The references, the time and the star limits are all set before run(), because the component
    // does its work in that first frame and has to find them there.
    auto* w = s.createObject("WinManager")->addComponent<k_LevelManagerwin>();
    w->arabakolu = g->find("Truck");
    w->lastik = g->find("Cargo");
    w->levelmaneegerr2 = g->find("LevelManager");
    w->GUIGameControls = g->find("GUIGameControls");
    w->GUIResults = g->find("GUIResults");
    w->GUIButtonNextLevel = g->find("NextButton");
    w->tcamera = g->find("CameraButton");
    w->tpause = g->find("PauseButton");
    w->time = time;
    w->timeFor3Stars = for3;
    w->timeFor2Stars = for2;
    w->starsResult = g->sprite("ResultStars");
    w->resultLabel = g->label("ResultLabel");
    // Stored before the first frame so that the result message comes out in English. It also
    // leaves one entry in the settings, which the tests have to allow for.
    g->store().setString("dil", "eng");
    g->run();
    return g;
}

}  // namespace

// What a win in one scene should leave behind. A nullptr key means the setting must be absent, not
// that it goes unchecked.
struct WinCase {
    const char* scene;
    const char* starKey;   // written, or nullptr
    const char* unlocked;  // written, or nullptr
    int nextLevel;
};

class WinVariant : public ::testing::TestWithParam<WinCase> {};

TEST_P(WinVariant, KeepsStarsAndUnlocksForLevelsUpTo23) {
    const WinCase& c = GetParam();
    // A time of 30 against limits of 20 and 10 earns three stars in each case, so the cases differ
    // by scene alone.
    auto g = winVariant(c.scene, 30, 20, 10);
    nlohmann::json expected = {{"dil", {{"type", "string"}, {"value", "eng"}}}};
    if (c.starKey) expected[c.starKey] = {{"type", "string"}, {"value", "3"}};
    if (c.unlocked) expected[c.unlocked] = {{"type", "string"}, {"value", "unlocked"}};
    // Comparing the whole settings object also catches keys that should not be there: for level_24
    // it must hold nothing but "dil".
    EXPECT_EQ(g->dump()["settings"], expected);
    EXPECT_EQ(k_LevelManagerwin::nextLevel, c.nextLevel);
    EXPECT_TRUE(k_LevelManagerwin::gameEnded);
    // The level manager's own statics are not touched.
    EXPECT_EQ(k_LevelManager::nextLevel, 0);
    EXPECT_FALSE(k_LevelManager::gameEnded);
    EXPECT_EQ(g->label("ResultLabel")->text, "Excellent!");
    EXPECT_EQ(g->sprite("ResultStars")->texture->name, "Stars_3");
    for (const char* hidden :
         {"Truck", "Cargo", "LevelManager", "GUIGameControls", "CameraButton", "PauseButton"})
        EXPECT_FALSE(g->activeOwn(hidden)) << hidden;
    EXPECT_TRUE(g->active("GUIResults"));
    EXPECT_TRUE(g->activeOwn("NextButton"));
}

// The scenes sit on both sides of each limit: 22 stores stars and an unlock, 23 stars alone, 24
// neither, and 0 an unlock without stars. In each, nextLevel is the scene's number plus one.
INSTANTIATE_TEST_SUITE_P(Ids, WinVariant,
                         ::testing::Values(WinCase{"level_22", "level22star", "level23", 23},
                                           WinCase{"level_23", "level23star", nullptr, 24},
                                           WinCase{"level_24", nullptr, nullptr, 25},
                                           WinCase{"level_0", nullptr, "level1", 1}));

TEST(WinVariant, StarsFixedByTheSceneValuesAndTheLastLevel) {
    // No countdown in this variant: time keeps its value, so the three values fix the stars.
    auto two = winVariant("level_22", 30, 40, 30);
    // The time of 30 is below the three-star limit of 40 and exactly equal to the two-star limit
    // of 30, so this also pins down that reaching a limit counts.
    EXPECT_EQ(two->store().getString("level22star"), "2");
    EXPECT_EQ(two->label("ResultLabel")->text, "Good job!");
    // Ends the first game before the next is built; otherwise both would live until the end of the
    // test while sharing the classes' statics.
    two.reset();
    // Level 26 while the scene's k_GameManager has started (it starts before the variant).
    auto last = winVariant("level_26", 30, 20, 10);
    // The same 30, 20 and 10 give "Excellent!" in the WinVariant cases; on the last level this
    // message takes its place.
    EXPECT_EQ(last->label("ResultLabel")->text, "You've unlocked all levels!");
    EXPECT_FALSE(last->activeOwn("NextButton"));
    EXPECT_FALSE(last->store().hasKey("level27"));
}

TEST(GameOverVariant, ShowsTheCrashInEitherLanguageAndStoresNothing) {
    for (const char* dil : {"eng", "tr"}) {
        // A new game for each language, so nothing hidden or written in the first pass can satisfy
        // the checks of the second.
        LevelGame g("level_7");
        g.store().setString("dil", dil);
        auto* v = g.scene().createObject("CrashManager")->addComponent<k_LevelManagerGAmeover>();
        v->levelmaneegerr = g.find("LevelManager");
        v->lastik = g.find("Cargo");
        v->GUIGameControls = g.find("GUIGameControls");
        v->GUIResults = g.find("GUIResults");
        v->GUIButtonNextLevel = g.find("NextButton");
        v->arabakolu = g.find("Truck");
        v->tcamera = g.find("CameraButton");
        v->tpause = g.find("PauseButton");
        v->resultLabel = g.label("ResultLabel");
        g.run();
        EXPECT_EQ(g.label("ResultLabel")->text, "Crashed !") << dil;
        for (const char* hidden : {"LevelManager", "Cargo", "GUIGameControls", "NextButton",
                                   "Truck", "CameraButton", "PauseButton"})
            EXPECT_FALSE(g.activeOwn(hidden)) << hidden;
        EXPECT_TRUE(g.active("GUIResults"));
        EXPECT_EQ(g.dump()["settings"].size(), 1u) << "only the language set by the test";
        // This ending shows the results panel without setting the level manager's flag, so code
        // waiting for the end of a level must look at the panel as well, as hardroute::driveIn
        // does.
        EXPECT_FALSE(k_LevelManager::gameEnded);
    }
}

TEST(WatchAdsTime, CountsFourToZeroOncePerSecondThenStops) {
    LevelGame g("anasayfa");
    pf::Object* o = g.scene().createObject("Countdown");
    auto* text = o->addComponent<pf::UIText>();
    auto* w = o->addComponent<watchadstime>();
    w->timer = text;
    g.run(30);
    EXPECT_EQ(text->text, "") << "nothing until the scene starts it";
    w->GameOver("ignored");
    // Taken right after GameOver with no frame between, so the ticks fall due at t0 + 1, t0 + 2
    // and so on.
    const double t0 = pf::Time::time();
    std::vector<std::string> seen;
    // Zero is reached at second 5; seconds 6 and 7 show that the text then stays put.
    for (int s = 1; s <= 7; ++s) {
        g.runTo(t0 + s - LevelGame::kDt);
        // On the first pass `seen` is still empty, so back() must not be called; the expected text
        // is the initial empty one.
        EXPECT_EQ(text->text, s == 1 ? "" : seen.back()) << "no change before second " << s;
        g.runTo(t0 + s);
        seen.push_back(text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0", "0", "0"}));
    EXPECT_EQ(w->time, 0);
    // An unchanged "0" could also come from a clock that still ticks but is held at zero, so the
    // repeat itself is checked.
    EXPECT_FALSE(w->isRepeating("Clock"));
}

TEST(GameManager, FontSizesAndTheAndroidBackKey) {
    for (int width : {1280, 1600}) {
        LevelGame g("level_7", {pf::Platform::Android, width, 720});
        g.run();
        // Both expected sizes are the screen width divided by 32: 1280 / 32 = 40 and 1600 / 32 =
        // 50.
        const int size = width == 1280 ? 40 : 50;
        EXPECT_EQ(pf::Gui::skin().button.fontSize, size);
        EXPECT_EQ(pf::Gui::skin().label.fontSize, size);
        EXPECT_EQ(pf::Gui::skin().box.fontSize, size);
        EXPECT_EQ(k_GameManager::totalLevels, 26);
    }
    // Android: the back key, whatever the state of the level, leads to the home page.
    LevelGame android("level_7");
    android.run();
    // The crash ends the level first, so the key is tested with the results already showing.
    android.beginContact("yasak", "BoxCollider");
    pf::Input::keyEvent("Back", true);
    android.run();
    EXPECT_EQ(android.sceneName(), "anasayfa");
    // Elsewhere the back key is not looked at here.
    LevelGame desktop("level_7", {pf::Platform::Desktop});
    desktop.run();
    pf::Input::keyEvent("Escape", true);
    // Runs a few frames more than the Android case needed, so a late scene change would show up
    // too.
    desktop.run(3);
    EXPECT_EQ(desktop.sceneName(), "level_7");
    EXPECT_FALSE(desktop.comp<k_GameManager>("GameManager")->karar);
}
