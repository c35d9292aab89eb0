// Step routines and named repeating routines on game time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/SceneManager.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

using testsupport::kDt;

// Records what its routines did: `steps` tags each stage with the frame number, `ticks` holds the
// game time of each repeat.
class Ticker : public pf::Component {
  public:
    std::vector<double> ticks;
    std::vector<std::string> steps;
    // A coroutine that runs up to its first co_await inside startRoutine(), then resumes from the
    // frame loop. Started after frame 0, it logs first@0, next@1 and half@31.
    pf::Routine Steps() {
        steps.push_back("first@" + std::to_string(pf::Time::frameCount()));
        co_await pf::nextFrame();
        steps.push_back("next@" + std::to_string(pf::Time::frameCount()));
        co_await pf::waitSeconds(0.5f);
        steps.push_back("half@" + std::to_string(pf::Time::frameCount()));
    }
};

Ticker* addTicker(pf::Engine& e) {
    return e.scene()->createObject("Ticker")->addComponent<Ticker>();
}

void runSeconds(pf::Engine& e, double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) e.frame(kDt);
}

}  // namespace

TEST(Routines, StepRoutineRunsFirstStepAtOnceThenWaitsFramesAndSeconds) {
    auto e = makeEngine("empty");
    Ticker* t = addTicker(*e);
    e->frame(kDt);  // frame 0
    // The frame number only advances with the next frame, so the first step still reads 0 here.
    t->startRoutine(t->Steps());
    EXPECT_THAT(t->steps, ElementsAre("first@0"));
    e->frame(kDt);  // frame 1: the one-frame wait ends
    EXPECT_THAT(t->steps, ElementsAre("first@0", "next@1"));
    runSeconds(*e, 0.5);  // 30 frames of game time: ends in frame 31
    EXPECT_THAT(t->steps, ElementsAre("first@0", "next@1", "half@31"));
}

TEST(Routines, RepeatingRoutineTicksOnGameTimeAndNeverWhilePaused) {
    for (float scale : {1.0f, 0.0f}) {
        auto e = makeEngine("empty");
        Ticker* t = addTicker(*e);
        pf::Time::setTimeScale(scale);
        // The first delay and the interval are both 1 s. Running 3.5 s gives ticks at 1, 2 and 3,
        // with the end half a second away from a tick so that rounding cannot change the count.
        t->repeat("Clock", 1.0f, 1.0f, [t] { t->ticks.push_back(pf::Time::time()); });
        runSeconds(*e, 3.5);
        if (scale == 1.0f) {
            ASSERT_EQ(t->ticks.size(), 3u);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(t->ticks[i], i + 1.0, 1e-6);
        } else {
            EXPECT_TRUE(t->ticks.empty());
            EXPECT_EQ(pf::Time::time(), 0.0);
        }
    }
}

TEST(Routines, PauseHoldsTheClockAndResumeContinuesIt) {
    auto e = makeEngine("empty");
    Ticker* t = addTicker(*e);
    t->repeat("Clock", 1.0f, 1.0f, [t] { t->ticks.push_back(pf::Time::time()); });
    // Ticks once at 1 s and leaves half of the next interval to run. The 0.5 s after the pause
    // completes it, which shows that the elapsed half was kept rather than restarted.
    runSeconds(*e, 1.5);
    pf::Time::setTimeScale(0);
    runSeconds(*e, 10);
    EXPECT_EQ(t->ticks.size(), 1u);
    pf::Time::setTimeScale(1);
    runSeconds(*e, 0.5);
    EXPECT_EQ(t->ticks.size(), 2u);
    t->stopRepeating("Clock");
    EXPECT_FALSE(t->isRepeating("Clock"));
    runSeconds(*e, 3);
    EXPECT_EQ(t->ticks.size(), 2u);
}

TEST(Routines, RoutineWaitStandsStillAtTimeScaleZero) {
    auto e = makeEngine("empty");
    Ticker* t = addTicker(*e);
    t->startRoutine(t->Steps());
    // Uses up the one-frame wait, so the routine is inside its half-second wait when time stops.
    e->frame(kDt);
    pf::Time::setTimeScale(0);
    runSeconds(*e, 5);
    EXPECT_EQ(t->steps.size(), 2u);  // the half-second wait has not moved
    pf::Time::setTimeScale(1);
    runSeconds(*e, 0.5);
    EXPECT_EQ(t->steps.size(), 3u);
}

TEST(Routines, RoutinesEndWhenTheirSceneUnloads) {
    auto e = makeEngine("empty");
    Ticker* t = addTicker(*e);
    t->startRoutine(t->Steps());
    // The callback writes to the shared journal and captures nothing, because `t` is destroyed
    // with its scene and its own vectors could not be read afterwards.
    t->repeat("Clock", 1.0f, 1.0f, [] { journal().push_back("tick"); });
    // Step routines and repeating ones are counted together.
    EXPECT_EQ(e->scene()->routines().activeRoutines(), 2u);
    pf::SceneManager::load("other");
    e->frame(kDt);  // the old scene (with `t`) is gone; nothing of it may run
    runSeconds(*e, 3);
    EXPECT_TRUE(entries("tick").empty());
    // This asks the newly loaded scene; the empty journal above is what shows that the old scene's
    // repeat stopped.
    EXPECT_EQ(e->scene()->routines().activeRoutines(), 0u);
}

TEST(Routines, RoutinesEndWithTheirOwner) {
    auto e = makeEngine("empty");
    Ticker* t = addTicker(*e);
    t->startRoutine(t->Steps());
    t->repeat("Clock", 1.0f, 1.0f, [] { journal().push_back("tick"); });
    // The destroy takes effect at the end of the next frame. The scene itself stays, so the final
    // count comes from the same scene that held both routines.
    e->scene()->destroy(&t->object());
    e->frame(kDt);
    runSeconds(*e, 2);
    EXPECT_TRUE(entries("tick").empty());
    EXPECT_EQ(e->scene()->routines().activeRoutines(), 0u);
}
