// Barrier gate: its timetable from the first frame, a zero rise time, the freeze at the end of
// the level and the halt while paused.

#include <cmath>

#include <gtest/gtest.h>

#include "level/k_LevelManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "support/GameEngine.h"
#include "world/k_Barrier.h"

using testsupport::gameEngine;
using testsupport::kDt;

namespace {

k_Barrier& gate(pf::Engine& e, const std::string& id) {
    return *e.scene()->findById(id)->getComponent<k_Barrier>();
}

/// Frames run until the gate's state changes from `from` (at most `limit`); the number run.
int framesUntilNot(pf::Engine& e, k_Barrier& g, const std::string& from, int limit = 2000) {
    int n = 0;
    while (g.barrierState == from && n < limit) {
        e.frame(kDt);
        ++n;
    }
    return n;
}
}  // namespace

TEST(Barrier, RisesInTheFirstFrameAndFallsAboutFiveSecondsLaterForEver) {
    auto e = gameEngine("world", "barrier");
    auto& g = gate(*e, "gate");
    auto* anim = e->scene()->findById("pole")->getComponent<pf::Animation>();
    e->frame(kDt);
    EXPECT_EQ(g.barrierState, "up");
    EXPECT_TRUE(g.waiting);
    EXPECT_EQ(anim->playingClip(), "BarrierUp");
    const int toFall = framesUntilNot(*e, g, "up");
    // 5 s of waiting, then a frame or so until the next update starts the fall.
    EXPECT_GE(toFall, 299);
    EXPECT_LE(toFall, 302);
    EXPECT_EQ(anim->playingClip(), "BarrierDown");
    const int toRise = framesUntilNot(*e, g, "down");
    EXPECT_GE(toRise, 300);
    EXPECT_LE(toRise, 302);
    EXPECT_EQ(anim->playingClip(), "BarrierUp");
}

TEST(Barrier, ZeroRiseTimeFallsAFrameOrTwoAfterRising) {
    auto e = gameEngine("world", "barrier");
    auto& g = gate(*e, "quickgate");
    e->frame(kDt);
    ASSERT_EQ(g.barrierState, "up");
    EXPECT_LE(framesUntilNot(*e, g, "up"), 2);
    EXPECT_EQ(g.barrierState, "down");
}

TEST(Barrier, EndOfTheLevelFreezesThePolePartWayUp) {
    auto e = gameEngine("world", "barrier");
    auto& g = gate(*e, "gate");
    pf::Object* pole = e->scene()->findById("pole");
    testsupport::frames(*e, 45);  // 0.75 s into a 1.5 s rise
    k_LevelManager::gameEnded = true;
    e->frame(kDt);
    const pf::Quat frozen = pole->localRotation;
    // How far the pole is raised: 0 degrees down, 80 fully up (an x angle of 0 or 360 at rest,
    // 280 up), so that both ends of the travel are measured on the same scale.
    const float raised = std::remainder(-pf::quatToEuler(frozen).x, 360.0f);
    EXPECT_GT(raised, 20.0f) << "neither down ...";
    EXPECT_LT(raised, 60.0f) << "... nor fully up";
    testsupport::frames(*e, 600);
    EXPECT_EQ(pole->localRotation, frozen);
    EXPECT_FALSE(pole->getComponent<pf::Animation>()->isPlaying());
    EXPECT_EQ(g.barrierState, "up");  // no routine started any more
    EXPECT_FALSE(g.waiting);          // the one already waiting still finished
}

TEST(Barrier, TimetableStandsStillWhileThePauseHoldsTime) {
    auto e = gameEngine("world", "barrier");
    auto& g = gate(*e, "gate");
    e->frame(kDt);
    pf::Time::setTimeScale(0);
    testsupport::frames(*e, 600);
    EXPECT_EQ(g.barrierState, "up");
    EXPECT_TRUE(g.waiting);
    pf::Time::setTimeScale(1);
    EXPECT_LE(framesUntilNot(*e, g, "up"), 302);
}
