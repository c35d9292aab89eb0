// The zone that decides a level from the scene: the truck's body entering it stops the countdown,
// activates its target and starts a five-second countdown if it has one; it acts once, only for
// the truck's body, and not after the level manager has ended the level.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "level/k_TriggerActivate.h"
#include "level/watchadstime.h"

using leveltest::LevelGame;

namespace {

struct Zone {
    std::unique_ptr<LevelGame> g;
    pf::Object* target = nullptr;
    k_TriggerActivate* zone = nullptr;
    watchadstime* countdown = nullptr;
    k_LevelManager* lm = nullptr;
};

Zone zoneInLevel7() {
    Zone z;
    z.g = std::make_unique<LevelGame>("level_7");
    pf::Scene& s = z.g->scene();
    z.target = s.createObject("Outcome");
    z.target->setActive(false);
    z.countdown = z.target->addComponent<watchadstime>();
    pf::Object* o = s.createObject("Slab");
    z.zone = o->addComponent<k_TriggerActivate>();
    z.lm = z.g->comp<k_LevelManager>("LevelManager");
    z.zone->target = z.target;
    z.zone->levelManager = z.lm;
    z.zone->countdown = z.countdown;
    z.g->run();  // started: the countdown ticks
    return z;
}

}  // namespace

struct EnterCase {
    const char* other;  // the object that enters
    bool levelOver;     // the level manager has already ended the level
    bool acts;
};

class TriggerActivate : public ::testing::TestWithParam<EnterCase> {};

TEST_P(TriggerActivate, ActsOnlyForTheTrucksBodyWhileTheLevelRuns) {
    const EnterCase& c = GetParam();
    Zone z = zoneInLevel7();
    if (c.levelOver) z.lm->GameOver("Oh no, you have crashed !!");
    z.g->enterTrigger("Slab", c.other);
    EXPECT_EQ(z.target->activeInHierarchy(), c.acts);
    EXPECT_EQ(z.countdown->isInvoking("Clock"), c.acts);
    if (!c.levelOver) {
        EXPECT_EQ(z.lm->isInvoking("Clock"), !c.acts);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerActivate,
                         ::testing::Values(EnterCase{"BoxCollider", false, true},
                                           EnterCase{"Truck", false, false},
                                           EnterCase{"yuk", false, false},
                                           EnterCase{"BoxCollider", true, false}));

TEST(TriggerActivate, ActsOnceAndTheStoppedCountdownNeverTimesOut) {
    Zone z = zoneInLevel7();
    z.g->enterTrigger("Slab", "BoxCollider");
    ASSERT_TRUE(z.target->activeInHierarchy());
    const int left = z.lm->time;
    z.target->setActive(false);
    z.g->enterTrigger("Slab", "BoxCollider");
    EXPECT_FALSE(z.target->activeInHierarchy());
    z.g->runSeconds(left + 5.0);
    EXPECT_EQ(z.lm->time, left);
    EXPECT_FALSE(k_LevelManager::gameEnded);
}
