// In-level HUD: sprite layout by role, the results buttons and their attempt counter, the pause
// button and overlay with its own counter.

#include <gtest/gtest.h>

#include <cmath>

#include "LevelGame.h"
#include "level/k_BotonesResultado.h"
#include "platform/ads/InterstitialSdk.h"
#include "support/RunGame.h"
#include "level/z_cameraakontrol.h"

using leveltest::LevelGame;

namespace {

// Checks the four numbers separately, so that a failure names the one that is off, with `what`
// naming the element. The slack of 0.01 covers expected values written to three decimals, such as
// 196.923 for 1280 / 6.5.
void expectRect(const pf::Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 0.01) << what << " x";
    EXPECT_NEAR(r.y, y, 0.01) << what << " y";
    EXPECT_NEAR(r.width, w, 0.01) << what << " width";
    EXPECT_NEAR(r.height, h, 0.01) << what << " height";
}

// Each comparison adds 1 or 0, so the sum is the number of logged calls asking whether an
// interstitial is loaded. The question is logged whatever its answer, which lets a test see an
// attempt to show an ad even when none appears.
int isLoadedCalls(const nlohmann::json& dump) {
    int n = 0;
    for (auto& e : dump["ads"]) n += e["call"] == "interstitial.isLoaded";
    return n;
}

}  // namespace

// A role, a screen size and the rectangle expected for them. W and H are whole numbers because
// integer division shows in the results: at 1366 wide the menu button's x is 683 - 341 = 342,
// where float division would give 341.5. In the same way retry is 683 - 91 = 592, next 683 + 151 =
// 834 and cancel 683 - 105 = 578.
struct LayoutCase {
    Boton role;
    int W, H;
    float x, y, w, h;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ByRoleFromTheScreenSize) {
    const LayoutCase& c = GetParam();
    expectRect(k_BotonesResultado::layout(c.role, c.W, c.H), c.x, c.y, c.w, c.h,
               pf::EnumNames<Boton>::names[static_cast<int>(c.role)]);
}

// 1280 x 720 worked out by hand; 1366 x 768 is where integer and float division part ways
// (1366 div 4 = 341, 1366 div 15 = 91, 1366 div 9 = 151, 1366 div 13 = 105, 768 div 6 = 128).
INSTANTIATE_TEST_SUITE_P(
    Roles, Layout,
    ::testing::Values(LayoutCase{Boton::menu, 1280, 720, 320, 180, 196.923f, 196.923f},
                      LayoutCase{Boton::repetir, 1280, 720, 555, 180, 196.923f, 196.923f},
                      LayoutCase{Boton::siguiente, 1280, 720, 782, 180, 196.923f, 196.923f},
                      LayoutCase{Boton::kutu, 1280, 720, 274.286f, 144, 752.941f, 480},
                      LayoutCase{Boton::yildiz, 1280, 720, 469.333f, 388.8f, 365.714f, 116.364f},
                      LayoutCase{Boton::gaz, 1280, 720, 1088.955f, 0, 170.667f, 256},
                      LayoutCase{Boton::fren, 1280, 720, 880, 0, 150.588f, 182.857f},
                      LayoutCase{Boton::vites, 1280, 720, 1088.955f, 296.471f, 191.045f, 182.857f},
                      LayoutCase{Boton::timer, 1280, 720, -37.647f, -51.429f, 128, 106.667f},
                      LayoutCase{Boton::pause, 1280, 720, 2, 613.333f, 102.4f, 102.4f},
                      LayoutCase{Boton::cameraa, 1280, 720, 1280 - 106.667f - 2, 603.636f, 106.667f,
                                 106.667f},
                      LayoutCase{Boton::cancel, 1280, 720, 542, 240, 213.333f, 71.111f},
                      LayoutCase{Boton::continu, 1280, 720, 469.333f, 360, 365.714f, 116.364f},
                      LayoutCase{Boton::menu, 1366, 768, 342, 192, 210.154f, 210.154f},
                      LayoutCase{Boton::repetir, 1366, 768, 592, 192, 210.154f, 210.154f},
                      LayoutCase{Boton::siguiente, 1366, 768, 834, 192, 210.154f, 210.154f},
                      LayoutCase{Boton::kutu, 1366, 768, 292.714f, 153.6f, 803.529f, 512},
                      LayoutCase{Boton::cancel, 1366, 768, 578, 256, 227.667f, 75.889f},
                      LayoutCase{Boton::continu, 1366, 768, 500.867f, 384, 390.286f, 124.182f}));

// Checks that the sprites of a running scene end up where the layout table puts them. The win is
// needed because the menu, retry and next buttons belong to the results panel, whose sprites take
// their places only once it is shown and a frame has run.
TEST(Hud, PrefabSpritesTakeTheirPlacesAt1280x720) {
    LevelGame g("level_7");
    g.run();
    g.enterTrigger("WinPoint", "BoxCollider");  // shows the results panel with its next button
    g.run();
    const nlohmann::json d = g.dump();
    // Reads the sprite's own "rect", which is relative to its anchor and may be negative, as the
    // timer's is. The place on the screen is the separate "screenRect".
    auto inset = [&](const char* name) {
        auto o = testsupport::object(d, name);
        EXPECT_FALSE(o.is_null()) << name;
        auto a = o["sprite"]["rect"];
        return pf::Rect{a[0], a[1], a[2], a[3]};
    };
    expectRect(inset("MenuButton"), 320, 180, 196.923f, 196.923f, "menu");
    expectRect(inset("RetryButton"), 555, 180, 196.923f, 196.923f, "retry");
    expectRect(inset("NextButton"), 782, 180, 196.923f, 196.923f, "next");
    expectRect(inset("CameraButton"), 1171.333f, 603.636f, 106.667f, 106.667f, "camera");
    expectRect(inset("PauseButton"), 2, 613.333f, 102.4f, 102.4f, "pause");
    expectRect(inset("Timer"), -37.647f, -51.429f, 128, 106.667f, "timer");
    // The countdown sprite is anchored low enough to be wholly on screen.
    const nlohmann::json timer = testsupport::object(d, "Timer")["sprite"]["screenRect"];
    // The anchor sits at 0.9 of the height: 648 - 51.429 + 106.667 = 703.238, which leaves about
    // 17 pixels above the countdown.
    EXPECT_NEAR(timer[1].template get<float>() + timer[3].template get<float>(),
                0.9f * 720 - 51.429f + 106.667f, 0.01);
    EXPECT_LE(timer[1].template get<float>() + timer[3].template get<float>(), 720);
}

// The rectangles here are in GUI coordinates, whose y runs down from the top of the screen, unlike
// the sprites' y, which runs up from the bottom.
TEST(PauseOverlay, ButtonsAtTheirRectanglesAt1280x720) {
    LevelGame g("level_7");
    g.run();
    EXPECT_TRUE(pf::Gui::records().empty()) << "no overlay before the pause";
    g.tapSprite("PauseButton");
    // The overlay's own controls; the driving aids' (named "aids.") are drawn after them.
    std::vector<pf::GuiRecord> rec;
    for (const pf::GuiRecord& r : pf::Gui::records())
        if (r.name.rfind("aids.", 0) != 0) rec.push_back(r);
    // An assertion, because the loop below reads up to rec[3] and must not run on a shorter list.
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[0].kind, "box");
    expectRect(rec[0].rect, 0, 0, 1280, 720, "box");
    const char* texts[] = {"Resume Game", "Restart Game", "Main Menu"};
    const float ys[] = {120, 300, 480};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rec[i + 1].kind, "button");
        EXPECT_EQ(rec[i + 1].text, texts[i]);
        EXPECT_EQ(rec[i + 1].fontSize, 40);
        expectRect(rec[i + 1].rect, 320, ys[i], 640, 120, texts[i]);
    }
    EXPECT_EQ(pf::Gui::backgroundColor().a, 0.0f);
}

// Follows "carpma" through one cycle. Retry adds one, while menu and next leave it at 1, so the
// values read 1, 2, 3 and 1 again. The default of -1 in each read tells a key that was never
// written from a real count.
TEST(ResultsButtons, AttemptCounterAcrossMenuRetryAndNext) {
    LevelGame g("level_1");
    auto crashAndRun = [&] {
        g.run();
        g.beginContact("yasak", "BoxCollider");
        g.run();
    };
    crashAndRun();
    g.tapSprite("MenuButton");
    EXPECT_EQ(g.sceneName(), "main_menu");
    EXPECT_EQ(g.store().getInt("carpma", -1), 1);

    // The menu scene needs a frame for its buttons to start before one of them can be tapped.
    g.run();
    g.tapSprite("Level1");
    ASSERT_EQ(g.sceneName(), "level_1");
    crashAndRun();
    g.tapSprite("RetryButton");
    EXPECT_EQ(g.store().getInt("carpma", -1), 2);
    // The flag is static and outlives the scene, so it has to be cleared for the new attempt;
    // otherwise the reloaded level would begin as already ended.
    EXPECT_FALSE(k_LevelManager::gameEnded);
    crashAndRun();
    g.tapSprite("RetryButton");
    EXPECT_EQ(g.store().getInt("carpma", -1), 3);

    g.run();
    g.enterTrigger("WinPoint", "BoxCollider");
    g.run();
    g.tapSprite("NextButton");
    EXPECT_EQ(g.store().getInt("carpma", -1), 1);
    EXPECT_EQ(k_GameManager::levelToLoad, "level_2");
    EXPECT_EQ(g.sceneName(), "level_2");
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}

// A button answers only to a touch that began on it. Each phase gets a frame of its own, so the
// button sees the finger moving, resting and lifting over it, and still must not react.
TEST(ResultsButtons, ATouchThatSlidesOntoAButtonDoesNothing) {
    LevelGame g("level_7");
    g.run();
    g.beginContact("yasak", "BoxCollider");
    g.run();
    const pf::Rect r = g.sprite("MenuButton")->screenRect();
    const pf::Vec2 on{r.x + r.width / 2, r.y + r.height / 2};
    pf::Input::touchEvent(0, pf::TouchPhase::Began, {10, 700});
    g.run();
    pf::Input::touchEvent(0, pf::TouchPhase::Moved, on);
    g.run();
    pf::Input::touchEvent(0, pf::TouchPhase::Stationary, on);
    g.run();
    pf::Input::touchEvent(0, pf::TouchPhase::Ended, on);
    g.run(2);
    // The list holds every scene loaded so far; a single entry means that nothing was loaded after
    // the level itself.
    EXPECT_EQ(g.dump()["scenes"].size(), 1u);
    EXPECT_FALSE(g.store().hasKey("carpma"));
    EXPECT_TRUE(k_LevelManager::gameEnded);
}

// Both touches are queued before one frame runs, and both points lie inside the button, which is
// about 197 pixels square. The absent counter therefore goes from 0 to 2 within that frame.
TEST(ResultsButtons, TwoTouchesBeganOnRetryCountTwice) {
    LevelGame g("level_7");
    g.run();
    g.beginContact("yasak", "BoxCollider");
    g.run();
    const pf::Rect r = g.sprite("RetryButton")->screenRect();
    pf::Input::touchEvent(0, pf::TouchPhase::Began, {r.x + 5, r.y + 5});
    pf::Input::touchEvent(1, pf::TouchPhase::Began, {r.x + 50, r.y + 50});
    g.run();
    EXPECT_EQ(g.store().getInt("carpma", -1), 2) << "each touch is tested in turn";
}

// In the editor the mouse takes the place of touch: the click reloads the level but skips the
// counting and the ad.
TEST(ResultsButtons, WindowsEditorMouseLeavesTheCounterAndTheAdAlone) {
    LevelGame g("level_7", {pf::Platform::EditorWindows});
    g.store().setInt("carpma", 1);  // an interstitial is loading for this attempt
    g.run();
    g.beginContact("yasak", "BoxCollider");
    g.run();
    // Stops time by hand so that the check for 1 after the click proves that the button restored
    // it.
    pf::Time::setTimeScale(0);
    const pf::Rect r = g.sprite("RetryButton")->screenRect();
    // A touch does nothing in the editor.
    g.tap({r.x + 10, r.y + 10});
    EXPECT_EQ(g.dump()["scenes"].size(), 1u);
    pf::Input::mouseButtonEvent(0, true, {r.x + 10, r.y + 10});
    g.run();
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
    EXPECT_FALSE(k_LevelManager::gameEnded);
    // The touch path switches this object on to show the ad; the mouse path must leave it off.
    EXPECT_FALSE(g.activeOwn("ReklamGoster"));
    EXPECT_EQ(g.store().getInt("carpma", -1), 1);
    EXPECT_EQ(g.dump()["scenes"].size(), 2u) << "the level reloads";
    EXPECT_EQ(isLoadedCalls(g.dump()), 0) << "no interstitial shown";
}

// Covers the order of a touch on a results button: count first, then start the ad shower, then
// leave. The shower reads the new count, so the retry (1 to 2) asks for no ad and the menu button
// (2 to 1) does.
TEST(ResultsButtons, TouchActivatesTheAdShowerBeforeLeaving) {
    LevelGame g("level_7");
    g.store().setInt("carpma", 1);
    g.run();
    g.runSeconds(1.5);  // the interstitial has loaded
    g.beginContact("yasak", "BoxCollider");
    g.run();
    g.tapSprite("RetryButton");
    // carpma is now 2: the shower, started before the scene went, read 2 and showed nothing;
    // the loader of the reloaded level does not load either.
    EXPECT_EQ(isLoadedCalls(g.dump()), 0);
    EXPECT_EQ(g.store().getInt("carpma"), 2);
    // As long as the first wait, so that a loader which did start in the reloaded level would have
    // had time to finish.
    g.runSeconds(1.5);
    g.beginContact("yasak", "BoxCollider");
    g.run();
    g.tapSprite("MenuButton");  // carpma back to 1: the first-loaded interstitial shows
    EXPECT_EQ(isLoadedCalls(g.dump()), 1);
    ASSERT_NE(pf::InterstitialSdk::showing(), nullptr);
    // Id 1 shows that the interstitial loaded in the first run of the level outlived the reload
    // and that no newer one replaced it.
    EXPECT_EQ(pf::InterstitialSdk::showing()->id, 1);
}

// The overlay keeps its own exit counter, "carpmazxt", apart from the "carpma" of the results
// buttons. Its methods are called directly, so their effects can be read before the scene changes.
TEST(PauseOverlay, PauseExitCounterAttemptsAnInterstitialEveryThirdTime) {
    LevelGame g("level_7");
    g.store().setInt("carpma", 1);  // every start of the level loads an interstitial
    // Restart four times, then leave for the home page.
    std::vector<int> attempts;
    for (int i = 0; i < 5; ++i) {
        g.run();
        g.tapSprite("PauseButton");
        ASSERT_EQ(pf::Time::timeScale(), 0.0f);
        // The dump's log covers the whole run, so the calls made by this exit are the difference
        // between the counts before and after it.
        const int before = isLoadedCalls(g.dump());
        auto* overlay = g.comp<z_cameraakontrol>("HUD");
        if (i < 4)
            overlay->restartGame();
        else
            overlay->mainMenu();
        attempts.push_back(isLoadedCalls(g.dump()) - before);
        EXPECT_EQ(pf::Time::timeScale(), 1.0f);
        // Read before the next frame runs: the requested scene load takes effect then, and the
        // overlay goes with the old scene.
        EXPECT_FALSE(overlay->pausemi);
        EXPECT_EQ(g.store().getInt("carpmazxt", -1), i + 1);
        EXPECT_EQ(g.store().getInt("carxx", -1), i < 4 ? 2 : 1);
        g.run();
    }
    // The exits are counted 1 to 5, and an attempt falls on counts 1 and 4, that is, on the first
    // and then on every third.
    EXPECT_EQ(attempts, (std::vector<int>{1, 0, 0, 1, 0}));
    EXPECT_EQ(g.sceneName(), "anasayfa");
    // The scene the test started with plus one load for each of the five exits.
    EXPECT_EQ(g.dump()["scenes"].size(), 6u);
    EXPECT_FALSE(g.store().hasKey("level8")) << "the overlay touches no level key";
}

// Works the overlay through real clicks instead of method calls, so the drawn rectangles and the
// flip between GUI and screen coordinates are tested too.
TEST(PauseOverlay, ResumeAndMainMenuByClickingTheOverlay) {
    LevelGame g("level_7", {pf::Platform::Desktop});
    // Press and release go into separate frames, so the overlay is drawn once with the button down
    // and once with it up.
    auto click = [&](pf::Vec2 p) {
        pf::Input::mouseButtonEvent(0, true, p);
        g.run();
        pf::Input::mouseButtonEvent(0, false, p);
        g.run();
    };
    g.run();
    g.tapSprite("PauseButton");
    auto* overlay = g.comp<z_cameraakontrol>("HUD");
    ASSERT_TRUE(overlay->pausemi);
    // "Resume Game" at (320, 120, 640, 120) in GUI coordinates: y = 720 - 180 on the screen.
    click({640, 540});
    EXPECT_FALSE(overlay->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
    EXPECT_EQ(g.sceneName(), "level_7");
    // Resuming does not count as an exit, which is why the counter stands at just 1 after the main
    // menu click below.
    EXPECT_FALSE(g.store().hasKey("carpmazxt"));

    // "Main Menu" at (320, 480, 640, 120): y = 720 - 540 on the screen.
    g.tapSprite("PauseButton");
    click({640, 180});
    // The overlay leads to "anasayfa", while the menu button of the results panel leads to
    // "main_menu".
    EXPECT_EQ(g.sceneName(), "anasayfa");
    EXPECT_EQ(g.store().getInt("carpmazxt", -1), 1);
    EXPECT_EQ(g.store().getInt("carxx", -1), 1);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}
