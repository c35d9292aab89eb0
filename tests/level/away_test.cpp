// Coming back after the game was away (the page hidden or the phone held upright in a browser, the
// window minimised): a running level waits under its pause overlay; a paused or ended one stays as
// it is.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "level/z_cameraakontrol.h"

using leveltest::LevelGame;

TEST(Away, ComingBackPausesARunningLevelUnderItsOverlay) {
    LevelGame g("level_7");
    g.run(3);
    auto* overlay = g.comp<z_cameraakontrol>("HUD");
    ASSERT_FALSE(overlay->pausemi);
    pf::Input::cameBackEvent();
    g.run();
    EXPECT_TRUE(overlay->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 0.0f);
    // Only the frame that came back: the next ones leave the pause to the player.
    overlay->resumeGame();
    g.run(2);
    EXPECT_FALSE(overlay->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}

TEST(Away, AnEndedLevelStaysOnItsResults) {
    LevelGame g("level_7");
    g.run();
    g.enterTrigger("WinPoint", "BoxCollider");
    g.run();
    ASSERT_FALSE(g.active("PauseButton"));
    pf::Input::cameBackEvent();
    g.run();
    EXPECT_FALSE(g.comp<z_cameraakontrol>("HUD")->pausemi);
    EXPECT_EQ(pf::Time::timeScale(), 1.0f);
}
