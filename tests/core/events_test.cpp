// Scene events: buttons and zones run the calls a scene file binds to them.

#include <gtest/gtest.h>

#include "core/Probe.h"
#include "platform/input/Input.h"

using namespace coretest;
using pf::Input;

namespace {

using testsupport::kDt;

std::unique_ptr<pf::Engine> eventsEngine(pf::Platform platform) {
    pf::EngineOptions o = testsupport::fixtureOptions("core");
    o.platform = platform;
    auto e = testsupport::startEngine(o, "events", {.registerTypes = registerProbe});
    e->frame(kDt);
    return e;
}

int pokes(pf::Engine& e) {
    return e.scene()->findById("p")->getComponent<Probe>()->pokes;
}

TEST(SceneEvents, AButtonCallsItsMethodOnATapOnAPhone) {
    auto e = eventsEngine(pf::Platform::Android);
    // A touch that moves onto the button does nothing; one that begins on it calls once.
    Input::touchEvent(1, pf::TouchPhase::Began, {10, 10});
    e->frame(kDt);
    Input::touchEvent(1, pf::TouchPhase::Moved, {150, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 0);
    Input::touchEvent(1, pf::TouchPhase::Ended, {150, 150});
    Input::touchEvent(2, pf::TouchPhase::Began, {150, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 3);
    EXPECT_TRUE(e->scene()->findById("lamp2")->activeOwn());
    // The mouse is no finger on a phone.
    Input::mouseButtonEvent(0, true, {150, 150});
    Input::mouseButtonEvent(0, false, {150, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 3);
}

TEST(SceneEvents, AButtonCallsItsMethodOnAClickOnADesktop) {
    auto e = eventsEngine(pf::Platform::Desktop);
    // Press on it: nothing yet; release on it: one call (the mouse's touch is not a second tap).
    Input::mouseButtonEvent(0, true, {150, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 0);
    Input::mouseButtonEvent(0, false, {160, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 3);
    // Pressed on it and released off it, or pressed off it and released on it: no click.
    Input::mouseButtonEvent(0, true, {150, 150});
    e->frame(kDt);
    Input::mouseButtonEvent(0, false, {500, 500});
    e->frame(kDt);
    Input::mouseButtonEvent(0, true, {500, 500});
    e->frame(kDt);
    Input::mouseButtonEvent(0, false, {150, 150});
    e->frame(kDt);
    EXPECT_EQ(pokes(*e), 3);
}

TEST(SceneEvents, AGuardThatSaysNoSkipsTheEventsLaterCalls) {
    auto e = eventsEngine(pf::Platform::Desktop);
    auto* probe = e->scene()->findById("p")->getComponent<Probe>();
    pf::Object* lamp = e->scene()->findById("lamp3");
    auto click = [&] {
        Input::mouseButtonEvent(0, true, {500, 150});
        e->frame(kDt);
        Input::mouseButtonEvent(0, false, {500, 150});
        e->frame(kDt);
    };
    click();
    EXPECT_EQ(probe->pokes, 0);
    EXPECT_FALSE(lamp->activeOwn()) << "an object-level call after the guard is skipped too";
    probe->flag = true;
    click();
    EXPECT_EQ(probe->pokes, 5);
    EXPECT_TRUE(lamp->activeOwn());
}

TEST(SceneEvents, AZoneActivatesAnObjectOnEnterAndDeactivatesItOnExit) {
    auto e = eventsEngine(pf::Platform::Desktop);
    pf::Object* lamp = e->scene()->findById("lamp");
    // The decoy sits in the zone from the start but is filtered out.
    EXPECT_FALSE(lamp->activeOwn());
    int on = -1, off = -1;
    for (int f = 0; f < 240 && off < 0; ++f) {
        e->frame(kDt);
        if (on < 0 && lamp->activeOwn()) on = f;
        if (on >= 0 && !lamp->activeOwn()) off = f;
    }
    EXPECT_GT(on, 0) << "the falling ball never lit the lamp";
    EXPECT_GT(off, on) << "the ball left the zone but the lamp stayed on";
}

}  // namespace
