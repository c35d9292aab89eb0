// The whole game on a fresh store: levels 1 to 26 each won by its route, then the results panel's
// next button (level 20's is level 21's tile), through "loading", into the next level; the last
// win shows the all-levels message with no next button.

#include <chrono>

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

namespace {

/// A tap in the middle of the sprite of `id`: a finger for the results buttons, a mouse click for
/// a level tile (a desktop level button reads the mouse).
void tap(pf::Engine& e, const std::string& id, bool mouse) {
    pf::Object* o = e.scene()->findById(id);
    ASSERT_NE(o, nullptr) << id;
    const pf::Rect r = o->getComponent<pf::ScreenSprite>()->screenRect();
    const pf::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    if (mouse)
        pf::Input::mouseButtonEvent(0, true, at);
    else
        pf::Input::touchEvent(20, pf::TouchPhase::Began, at);
    e.frame(1.0f / 60);
    if (mouse)
        pf::Input::mouseButtonEvent(0, false, at);
    else
        pf::Input::touchEvent(20, pf::TouchPhase::Ended, at);
    e.frame(1.0f / 60);
}

}  // namespace

TEST(PlayThrough, FreshStoreLevelOneToTwentySixThroughLoadingEndsWithEveryStar) {
    const auto started = std::chrono::steady_clock::now();
    auto e = levelroutes::openLevel(1);
    for (int n = 1; n <= 26; ++n) {
        ASSERT_EQ(e->scene()->name(), "level_" + std::to_string(n));
        {
            const auto& lr = levelroutes::of(n);
            testsupport::RouteDriver d(*e, lr.route(*e));
            const testsupport::RouteResult r = d.drive(lr.maxSeconds);
            ASSERT_TRUE(r.won) << "level " << n << ": " << r.message << "\n" << r.log;
        }
        EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "3") << n;
        if (n == 26) break;
        EXPECT_EQ(e->settings().getString("level" + std::to_string(n + 1), ""), "unlocked") << n;
        tap(*e, n == 20 ? "nextTile" : "hud/next", n == 20);
        for (int i = 0; i < 10 && e->scene()->name() != "level_" + std::to_string(n + 1); ++i)
            e->frame(1.0f / 60);
        const nlohmann::json scenes = e->dump()["scenes"];
        ASSERT_GE(scenes.size(), 2u);
        EXPECT_EQ(scenes[scenes.size() - 2]["name"], "loading") << "before level " << n + 1;
    }
    // The end of the game: the all-levels message (Turkish on a fresh store), no next button,
    // nothing unlocked past the last level, every star key set.
    EXPECT_EQ(e->scene()->name(), "level_26");
    EXPECT_EQ(e->scene()->findById("hud/resultLabel")->getComponent<pf::ScreenLabel>()->text,
              "Tebrikler! Tum leveleri bitirdiniz..");
    EXPECT_FALSE(e->scene()->findById("hud/next")->active());
    EXPECT_FALSE(e->settings().hasKey("level27"));
    for (int n = 1; n <= 26; ++n)
        EXPECT_EQ(e->settings().getString("level" + std::to_string(n) + "star", ""), "3") << n;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("play-through 1-26: %.1f s of wall time\n", wall);

    // Back to the level menu, on to page 2: levels 21 to 26 with their pictures and three stars.
    tap(*e, "hud/menu", false);
    for (int i = 0; i < 5 && e->scene()->name() != "main_menu"; ++i) e->frame(1.0f / 60);
    ASSERT_EQ(e->scene()->name(), "main_menu");
    e->frame(1.0f / 60);  // the grid lays itself out in its first frame
    tap(*e, "next", true);
    for (int i = 0; i < 5 && e->scene()->name() != "main_menu2"; ++i) e->frame(1.0f / 60);
    ASSERT_EQ(e->scene()->name(), "main_menu2");
    e->frame(1.0f / 60);
    const nlohmann::json dump = e->dump();
    for (int n = 21; n <= 26; ++n) {
        const std::string id = "level" + std::to_string(n);
        std::string picture, stars;
        for (const auto& o : dump["objects"]) {
            if (o.value("id", "") == id) picture = o["sprite"]["texture"];
            if (o.value("id", "") == id + "/stars") stars = o["sprite"]["texture"];
        }
        EXPECT_EQ(picture, "BotonLevel" + std::to_string(n));
        EXPECT_EQ(stars, "Stars_3") << n;
    }
}

TEST(LastLevel, WonInEnglishShowsTheAllLevelsMessageWithoutANextButton) {
    auto engine = levelroutes::openLevel(26);
    pf::Engine& e = *engine;
    e.settings().setString("dil", "eng");
    const auto& lr = levelroutes::of(26);
    testsupport::RouteDriver d(e, lr.route(e));
    const testsupport::RouteResult r = d.drive(lr.maxSeconds);
    ASSERT_TRUE(r.ended) << r.log;
    EXPECT_EQ(e.scene()->findById("hud/resultLabel")->getComponent<pf::ScreenLabel>()->text,
              "You've unlocked all levels!");
    EXPECT_FALSE(e.scene()->findById("hud/next")->active());
    EXPECT_TRUE(e.scene()->findById("hud/results")->active());
    EXPECT_EQ(e.settings().getString("level26star", ""), "3");
    EXPECT_FALSE(e.settings().hasKey("level27"));
    EXPECT_EQ(k_LevelManager::nextLevel, 27);
}
