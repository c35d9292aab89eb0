// Animation clips: playing, holding the last pose, stopping part way, looping, pausing, and a
// broken clip refused.

#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/GameEngine.h"

namespace {

constexpr float kDt = 0.02f;

std::unique_ptr<pf::Engine> makeEngine(const std::string& scene) {
    return testsupport::startEngine(testsupport::fixtureOptions("anim"), scene);
}

float zAngle(pf::Object& o) {
    return pf::quatToEuler(o.localRotation).z;
}

void run(pf::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.frame(kDt);
}

}  // namespace

TEST(Animation, ClipTurnsItsObjectAndHoldsTheLastPose) {
    auto e = makeEngine("pole");
    pf::Object* pole = e->scene()->findById("pole");
    auto* anim = pole->getComponent<pf::Animation>();
    run(*e, 1);
    ASSERT_TRUE(anim->play("Up"));
    EXPECT_TRUE(anim->isPlaying("Up"));
    run(*e, 26);  // the frame of play shows time 0, then 25 frames: 0.5 s
    EXPECT_NEAR(zAngle(*pole), 45.0f, 0.5f);
    run(*e, 40);
    EXPECT_NEAR(zAngle(*pole), 90.0f, 1e-3f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(pole->localPosition.y, 1.0f);  // a clip without a position curve keeps it
}

TEST(Animation, StopFreezesPartWayAndAnotherClipTakesOver) {
    auto e = makeEngine("pole");
    pf::Object* pole = e->scene()->findById("pole");
    auto* anim = pole->getComponent<pf::Animation>();
    anim->play("Up");
    run(*e, 16);  // 0.3 s
    anim->stop();
    const float frozen = zAngle(*pole);
    EXPECT_NEAR(frozen, 27.0f, 0.5f);
    run(*e, 50);
    EXPECT_FLOAT_EQ(zAngle(*pole), frozen);
    // A clip started while another plays replaces it; its first pose shows in the frame of play.
    anim->play("Up");
    anim->play("Down");
    run(*e, 1);
    EXPECT_NEAR(zAngle(*pole), 90.0f, 1e-3f);
}

TEST(Animation, LoopingClipWrapsAndPauseHoldsIt) {
    auto e = makeEngine("pole");
    pf::Object* pole = e->scene()->findById("pole");
    auto* anim = pole->getComponent<pf::Animation>();
    anim->play("Slide");
    run(*e, 1 + 125);  // 2.5 s: half a metre into the second round
    EXPECT_NEAR(pole->localPosition.x, 0.5f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying());
    pf::Time::setTimeScale(0);
    run(*e, 30);
    pf::Time::setTimeScale(1);
    EXPECT_NEAR(pole->localPosition.x, 0.5f, 1e-3f);
}

TEST(Animation, UnknownClipLogsAndChangesNothing) {
    auto e = makeEngine("pole");
    auto* anim = e->scene()->findById("pole")->getComponent<pf::Animation>();
    anim->play("Up");
    EXPECT_FALSE(anim->play("Sideways"));
    EXPECT_TRUE(anim->isPlaying("Up"));
    ASSERT_FALSE(pf::Log::lines().empty());
    EXPECT_EQ(pf::Log::lines().back(), "Animation on 'pole': no clip named 'Sideways'");
}

TEST(Animation, ClipWithKeysOutOfOrderIsRefused) {
    auto e = makeEngine("pole");
    try {
        e->loadSceneNow("broken");
        FAIL() << "loaded";
    } catch (const pf::SceneError& err) {
        const std::string what = err.what();
        EXPECT_NE(what.find("broken.json: object 'pole': component 'Animation': field 'clips'"),
                  std::string::npos)
            << what;
    }
    EXPECT_EQ(e->scene()->name(), "pole");
}

TEST(Animation, ClipsAddedWhilePlayingLeaveThePlayingClipRunning) {
    // A script growing `clips` moves them in memory; the clip playing goes on from where it was.
    auto e = makeEngine("pole");
    pf::Object* pole = e->scene()->findById("pole");
    auto* anim = pole->getComponent<pf::Animation>();
    anim->play("Up");
    run(*e, 26);  // 0.5 s
    for (int i = 0; i < 64; ++i) {
        pf::AnimClip extra;
        extra.name = "Extra" + std::to_string(i);
        anim->clips.push_back(extra);
    }
    run(*e, 1);
    EXPECT_TRUE(anim->isPlaying("Up"));
    EXPECT_EQ(anim->playingClip(), "Up");
    EXPECT_NEAR(zAngle(*pole), 45.0f + 90 * kDt, 0.5f);
    run(*e, 40);
    EXPECT_NEAR(zAngle(*pole), 90.0f, 1e-3f);
    EXPECT_FALSE(anim->isPlaying());
}
