// Level 20 is decided by its zones, through scene events: a slab or the goal patch asks the level
// manager (k_LevelManager.Decide) first, which stops the countdown, then shows the outcome (the
// crash manager with its five-second countdown, or the results panel and the win manager). Only
// the truck's body fires a zone, never after the level has ended, and the level is decided once;
// the stopped countdown never times out.

#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "level/k_LevelManager.h"
#include "level/watchadstime.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace {

using testsupport::kDt;

struct Yard {
    std::unique_ptr<pf::Engine> e;
    k_LevelManager* lm = nullptr;
    watchadstime* countdown = nullptr;

    Yard() {
        e = levelroutes::openLevel(20);
        lm = object("lm")->getComponent<k_LevelManager>();
        countdown = object("gameOverManager")->getComponent<watchadstime>();
        e->frame(kDt);  // started: the countdown ticks
    }
    pf::Object* object(const std::string& id) const { return e->scene()->findById(id); }
    bool active(const std::string& id) const { return object(id)->active(); }
    /// The collider of the truck's part `id` ("truck" itself: its chassis box), or of a loose
    /// object made for the test.
    pf::Collider& collider(const std::string& id) {
        if (pf::Object* o = object(id))
            if (auto* c = o->getComponent<pf::Collider>()) return *c;
        pf::Object* o = e->scene()->createObject(id);
        return *o->addComponent<pf::BoxCollider>();
    }
    /// Delivers "`other` entered the zone `zone`" as the physics world does after a step.
    void enter(const std::string& zone, const std::string& other) {
        pf::Collider& c = collider(other);
        e->scene()->forEachLive(*object(zone),
                                [&](pf::Component& comp) { comp.onTriggerEnter(c); });
    }
};

struct EnterCase {
    const char* zone;
    const char* other;  // an id of the truck prefab's instance, or a loose object's name
    bool levelOver;     // the level manager has already ended the level
    bool acts;
};

class ZoneDecided : public ::testing::TestWithParam<EnterCase> {};

TEST_P(ZoneDecided, OnlyForTheTrucksBodyWhileTheLevelRuns) {
    const EnterCase& c = GetParam();
    Yard y;
    if (c.levelOver) y.lm->GameOver("Oh no, you have crashed !!");
    y.enter(c.zone, c.other);
    const bool goal = std::string(c.zone) == "goal";
    EXPECT_EQ(y.active(goal ? "winManager" : "gameOverManager"), c.acts);
    EXPECT_FALSE(y.active(goal ? "gameOverManager" : "winManager"));
    EXPECT_EQ(y.countdown->isRepeating("Clock"), c.acts && !goal);
    if (!c.levelOver) {
        // (An ended level shows the results panel already.)
        if (goal) {
            EXPECT_EQ(y.active("hud/results"), c.acts);
        }
        EXPECT_EQ(y.lm->isRepeating("Clock"), !c.acts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneDecided,
    ::testing::Values(EnterCase{"slab0", "truck/body", false, true},
                      EnterCase{"slab1", "truck/body", false, true},
                      EnterCase{"slab2", "truck/body", false, true},
                      EnterCase{"goal", "truck/body", false, true},
                      EnterCase{"slab0", "truck", false, false},          // the chassis box
                      EnterCase{"slab0", "truck/wheelFL", false, false},  // a wheel
                      EnterCase{"goal", "truck", false, false},
                      EnterCase{"slab0", "yuk", false, false},  // cargo
                      EnterCase{"slab0", "truck/body", true, false},
                      EnterCase{"goal", "truck/body", true, false}));

TEST(ZoneDecided, OnceAndTheStoppedCountdownNeverTimesOut) {
    Yard y;
    y.enter("slab0", "truck/body");
    ASSERT_TRUE(y.active("gameOverManager"));
    // Taken away again before the crash manager starts (it would hide the level manager): the
    // level manager keeps running, so only the stopped countdown keeps the time.
    y.object("gameOverManager")->setActive(false);
    const int left = y.lm->time;
    y.enter("slab0", "truck/body");  // the same zone again
    y.enter("slab1", "truck/body");  // another slab
    y.enter("goal", "truck/body");   // the goal: a decided level is not won afterwards
    EXPECT_FALSE(y.active("gameOverManager"));
    EXPECT_FALSE(y.active("winManager"));
    EXPECT_FALSE(y.active("hud/results"));
    testsupport::frames(*y.e, static_cast<int>((left + 5) / kDt));
    EXPECT_TRUE(y.active("lm"));
    EXPECT_EQ(y.lm->time, left);
    EXPECT_FALSE(k_LevelManager::gameEnded);
}

}  // namespace
