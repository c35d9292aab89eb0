// What was hit: the truck driven into a wall ends the level, and the wall flashes red for a
// moment (then shows its own look again) under a red column, the dump naming it; a level that
// ends by the clock, or a crash with the aid turned off, flashes nothing.

#include <gtest/gtest.h>

#include "aids/AidSettings.h"
#include "aids/AidsGame.h"
#include "level/k_LevelManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/PlayTest.h"

namespace {

using aidstest::json;

pf::Material& wall(pf::Engine& e) {
    return e.scene()->findById("frontMesh")->getComponent<pf::MeshRenderer>()->material();
}
pf::Color wallColour(pf::Engine& e) {
    return wall(e).color;
}

// Drives at the wall 4 m ahead until the level ends.
void crash(pf::Engine& e) {
    e.scene()->findById("front")->setPosition({0, 1, 3.5f + 4 + 0.3f});
    Input::keyEvent("W", true);
    for (int f = 0; f < 600 && !k_LevelManager::gameEnded; ++f) e.frame(kDt);
    Input::keyEvent("W", false);
    ASSERT_TRUE(k_LevelManager::gameEnded);
}

TEST(HitFlash, TheWallDrivenIntoFlashesRedThenShowsItsColourAgain) {
    auto e = gameEngine("aids", "wall");
    testsupport::frames(*e, 10);
    const pf::Color own = wallColour(*e);
    crash(*e);
    EXPECT_EQ(aidstest::aids(*e)["hit"], "Wall");
    const pf::Color lit = wallColour(*e);
    EXPECT_GT(lit.r, 0.9f);
    EXPECT_LT(lit.g, 0.2f);
    EXPECT_EQ(wall(*e).shader, "emissive") << "glowing, brighter than a red paint";
    EXPECT_NE(e->scene()->findAny("AidHitColumn"), nullptr);
    // It blinks (red and pale in turn), then is itself again.
    bool dark = false;
    for (int f = 0; f < 60; ++f) {
        e->frame(kDt);
        dark = dark || wallColour(*e).g > 0.25f;
    }
    EXPECT_TRUE(dark) << "no blink";
    testsupport::frames(*e, 60);
    EXPECT_EQ(wallColour(*e).r, own.r);
    EXPECT_EQ(wallColour(*e).g, own.g);
    EXPECT_EQ(wall(*e).shader, "lit");
    testsupport::frames(*e, 1);
    EXPECT_EQ(e->scene()->findAny("AidHitColumn"), nullptr);
    EXPECT_EQ(aidstest::aids(*e)["hit"], "Wall") << "the dump still says what was hit";
}

TEST(HitFlash, NothingFlashesAfterATimeOutOrWithTheAidOff) {
    {
        auto e = gameEngine("aids", "wall");
        testsupport::frames(*e, 2);
        e->scene()->findById("lm")->getComponent<k_LevelManager>()->GameOver("Time Out!");
        testsupport::frames(*e, 2);
        EXPECT_TRUE(aidstest::aids(*e)["hit"].is_null());
    }
    auto e = gameEngine("aids", "wall");
    aids::set(aids::Aid::HitFlash, false);
    testsupport::frames(*e, 10);
    const pf::Color own = wallColour(*e);
    crash(*e);
    EXPECT_TRUE(aidstest::aids(*e)["hit"].is_null());
    EXPECT_EQ(wallColour(*e).r, own.r);
    EXPECT_EQ(e->scene()->findAny("AidHitColumn"), nullptr);
}

}  // namespace
