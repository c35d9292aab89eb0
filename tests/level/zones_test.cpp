// Goal and hazard zones: who they react to, and that a level ends only once.

#include <gtest/gtest.h>

#include "LevelGame.h"
#include "platform/physics/RigidBody.h"

using leveltest::LevelGame;

TEST(Finish, OnlyTheTruckBodyWinsAndOnlyWhileTheLevelRuns) {
    LevelGame g("level_7");
    g.run();
    // Other bodies, including near misses of the name, are ignored.
    for (const char* other : {"Truck", "Cargo", "boxcollider", "BoxCollider ", "Terrain"}) {
        g.enterTrigger("WinPoint", other);
        EXPECT_FALSE(k_LevelManager::gameEnded) << other;
    }
    // After a crash the goal does nothing: no stars, no unlock, the crash message stays.
    g.beginContact("yasak", "BoxCollider");
    ASSERT_TRUE(k_LevelManager::gameEnded);
    g.enterTrigger("WinPoint", "BoxCollider");
    EXPECT_EQ(g.label("ResultLabel")->text, "Crashed !");
    EXPECT_EQ(k_LevelManager::nextLevel, 0);
    EXPECT_TRUE(g.dump()["settings"].empty());
    EXPECT_FALSE(g.activeOwn("NextButton"));
}

TEST(Hazards, TheTruckDrivingIntoTheObstacleCrashes) {
    LevelGame g("level_7");
    g.run();
    g.comp<pf::RigidBody>("Truck")->setVelocity({5, 0, 10});
    for (int i = 0; i < 120 && !k_LevelManager::gameEnded; ++i) g.run();
    ASSERT_TRUE(k_LevelManager::gameEnded);
    EXPECT_EQ(g.label("ResultLabel")->text, "Crashed !");
    EXPECT_FALSE(g.activeOwn("NextButton"));
}

TEST(Hazards, TwoInOneStepEndTheLevelOnce) {
    LevelGame g("level_7");
    g.run();
    // Within one physics step: the truck hits the obstacle and the cargo lands on the ground. The
    // first ends the level; the second finds it ended and keeps the first message.
    g.beginContact("yasak", "BoxCollider");
    g.beginContact("Cargo", "Terrain");
    EXPECT_EQ(g.label("ResultLabel")->text, "Crashed !");
    EXPECT_TRUE(k_LevelManager::gameEnded);
}

TEST(Hazards, ObstacleIgnoresEverythingButTheTruckBody) {
    LevelGame g("level_8");
    g.run();
    for (const char* other : {"Truck", "Terrain", "yasak", "Boxcollider"}) {
        g.beginContact("yasak", other);
        EXPECT_FALSE(k_LevelManager::gameEnded) << other;
    }
}

struct CargoCase {
    const char* dil;  // nullptr: absent
    const char* ground;
    const char* message;  // nullptr: the level goes on
};

class Cargo : public ::testing::TestWithParam<CargoCase> {};

TEST_P(Cargo, DropOnTheGroundOrAnObstacleEndsTheLevel) {
    const CargoCase& c = GetParam();
    LevelGame g("level_7");
    if (c.dil) g.store().setString("dil", c.dil);
    g.run();
    g.beginContact("Cargo", c.ground);
    EXPECT_EQ(k_LevelManager::gameEnded, c.message != nullptr);
    EXPECT_EQ(g.label("ResultLabel")->text, c.message ? c.message : "");
    EXPECT_EQ(g.activeOwn("GUIResults"), c.message != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cargo,
                         ::testing::Values(CargoCase{"eng", "Terrain", "Cargo !! Crashed!"},
                                           CargoCase{"eng", "yasak", "Cargo !! Crashed!"},
                                           CargoCase{"tr", "yasak", "Yuk Kamyondan Dustu !!"},
                                           CargoCase{nullptr, "Terrain", "Yuk Kamyondan Dustu !!"},
                                           CargoCase{"Eng", "Terrain", "Yuk Kamyondan Dustu !!"},
                                           CargoCase{"eng", "BoxCollider", nullptr},
                                           CargoCase{"eng", "terrain", nullptr}));
