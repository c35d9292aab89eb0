// Level buttons of the level-select pages, the "loading" scene and the timed loader.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "level/k_LoadLevelButton.h"
#include "level/k_SceneLoad.h"

using leveltest::LevelGame;

namespace {

// Plays the level-select page, the "loading" scene and k_SceneLoad frame by frame and judges them
// by the scene that is current afterwards. Data goes from the settings store to a button's picture
// and lock state, then from a tap through k_GameManager::levelToLoad and "loading" to the level,
// or back to main_menu when no level can be opened. Settings have to be stored before the first
// run(), because that frame's result is what the tests check. The dump supplies the history: its
// scene list counts the starting scene too, and its log names a level that failed to load.
std::string texture(pf::ScreenSprite* s) {
    return s && s->texture ? s->texture->name : "(none)";
}

}  // namespace

TEST(LevelButtons, EmptyStoreShowsOnlyLevelOnePlayable) {
    LevelGame g("main_menu");
    g.run();
    EXPECT_EQ(texture(g.sprite("Level1")), "BotonLevel1");
    EXPECT_EQ(texture(g.sprite("Stars1")), "Stars_0");
    EXPECT_TRUE(g.comp<k_LoadLevelButton>("Level1")->nivelDesbloqueado);
    for (const char* n : {"2", "7", "12"}) {
        EXPECT_EQ(texture(g.sprite(std::string("Level") + n)), "BotonLevelCandado") << n;
        EXPECT_EQ(texture(g.sprite(std::string("Stars") + n)), "Stars_0") << n;
        auto* b = g.comp<k_LoadLevelButton>(std::string("Level") + n);
        EXPECT_FALSE(b->nivelDesbloqueado);
        EXPECT_EQ(b->levelReached, "locked");
        // Compares pointers: the button must hold the sprite of the Stars object with its own
        // number, not just one showing the same picture.
        EXPECT_EQ(b->levelStars, g.sprite(std::string("Stars") + n));
    }
    // A locked button does not react.
    g.tapSprite("Level7");
    EXPECT_EQ(g.sceneName(), "main_menu");
    EXPECT_EQ(k_GameManager::levelToLoad, "");
    // Level 1 opens through "loading".
    g.tapSprite("Level1");
    // tapSprite() plays two frames, enough to pass through "loading": the first enters it, the
    // second goes on to level_1.
    EXPECT_EQ(k_GameManager::levelToLoad, "level_1");
    EXPECT_EQ(g.sceneName(), "level_1");
    EXPECT_TRUE(g.dump()["settings"].empty()) << "reading the buttons writes nothing";
}

TEST(LevelButtons, StarValuesPickThePictureAndUnknownOnesLeaveItEmpty) {
    LevelGame g("main_menu");
    g.store().setString("level1star", "2");
    g.store().setString("level2", "unlocked");
    g.store().setString("level2star", "7");
    g.store().setString("level7", "Unlocked");  // not "unlocked": still locked
    g.store().setString("level7star", "3");     // a locked button shows no stars
    g.store().setString("level1", "locked");    // never read: level 1 is always playable
    g.run();
    EXPECT_EQ(texture(g.sprite("Stars1")), "Stars_2");
    EXPECT_EQ(texture(g.sprite("Level1")), "BotonLevel1");
    EXPECT_EQ(texture(g.sprite("Level2")), "BotonLevel2");
    EXPECT_EQ(texture(g.sprite("Stars2")), "(none)");
    EXPECT_EQ(g.comp<k_LoadLevelButton>("Level2")->star, "7");
    EXPECT_EQ(texture(g.sprite("Level7")), "BotonLevelCandado");
    EXPECT_EQ(texture(g.sprite("Stars7")), "Stars_0");
}

TEST(LevelButtons, UnlockedLevelTwelveLoadsThroughLoading) {
    LevelGame g("main_menu");
    g.store().setString("level12", "unlocked");
    g.run();
    g.tapSprite("Level12");
    EXPECT_EQ(k_GameManager::levelToLoad, "level_12");
    // "loading" asked for level_12, which the fixture set does not have: one log line names it,
    // and the player lands on the level-select page instead of a blank loading screen.
    g.run();
    EXPECT_EQ(g.sceneName(), "main_menu");
    int logged = 0;
    // Kept in a variable because dump() returns by value: before C++23, a range-for over
    // g.dump()["log"] would walk a destroyed temporary.
    const nlohmann::json d = g.dump();
    for (auto& line : d["log"])
        logged += line.get<std::string>().find("level_12") != std::string::npos;
    EXPECT_EQ(logged, 1) << d["log"];
}

TEST(LevelButtons, RefusedLevelFileAlsoLeadsBackToTheLevelSelectPage) {
    LevelGame g("main_menu");
    k_GameManager::levelToLoad = "level_13";  // as a level button leaves it
    g.engine->loadSceneNow("loading");
    // No button frame is needed here, so two frames do: "loading" asks for the level, is refused,
    // and main_menu takes over.
    g.run(2);
    EXPECT_EQ(g.sceneName(), "main_menu");
    int logged = 0;
    const nlohmann::json d = g.dump();
    for (auto& line : d["log"]) {
        const std::string l = line.get<std::string>();
        if (l.find("level_13") == std::string::npos) continue;
        ++logged;
        EXPECT_NE(l.find("countdown"), std::string::npos) << "names the field: " << l;
    }
    EXPECT_EQ(logged, 1) << d["log"];
}

TEST(LevelButtons, DesktopMouseClickOpensOnce) {
    LevelGame g("main_menu", {pf::Platform::Desktop});
    g.run();
    const pf::Rect r = g.sprite("Level1")->screenRect();
    pf::Input::mouseButtonEvent(0, true, {r.x + 3, r.y + 3});
    g.run();
    EXPECT_EQ(k_GameManager::levelToLoad, "level_1");
    EXPECT_EQ(g.sceneName(), "loading");
    g.run(3);
    // These are main_menu, "loading" and level_1. The mouse button is never released, so holding
    // it through four frames must not open the level again.
    EXPECT_EQ(g.dump()["scenes"].size(), 3u);
}

TEST(SceneLoad, WaitsItsSecondsThenLoads) {
    for (int seconds : {0, 2}) {
        LevelGame g("anasayfa");
        auto* loader = g.scene().createObject("Timed")->addComponent<k_SceneLoad>();
        loader->sceneName = "main_menu";
        loader->time = seconds;
        g.run();  // start: the routine begins its wait
        if (seconds == 0) {
            g.run();
            EXPECT_EQ(g.sceneName(), "main_menu") << "time 0 loads on the first step after start";
            continue;
        }
        // For 2 s this stops about 1.9 s after the start frame, and the next call goes on to about
        // 2.1 s, so the load has to fall within some six frames of its due time.
        g.runSeconds(seconds - 0.1);
        EXPECT_EQ(g.sceneName(), "anasayfa");
        g.runSeconds(0.2);
        EXPECT_EQ(g.sceneName(), "main_menu");
    }
}

TEST(Loading, WithNoLevelChosenGoesToTheLevelSelectPage) {
    LevelGame g("loading");
    g.run(3);
    EXPECT_EQ(g.sceneName(), "main_menu");
    // The starting scene and main_menu; the spare frames would reveal a second load.
    EXPECT_EQ(g.dump()["scenes"].size(), 2u);
}
